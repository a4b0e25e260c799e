// The supply drone.

#include "base/strings.h"
#include "core/rules/fixed_point.h"
#include "core/schema/rows/pets.h"
#include "server/feature.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// A login at 10:00 puts the earliest offer at 10:05, and an offer made at 10:07 puts the next at
// 10:12.
constexpr TimeSpan kTimeBetweenDrones = TimeSpan::FromMinutes(5);

struct Drone {
    static constexpr auto kKey = "drone";

    DateTime nextFlight;
    bool isClaimable = false;
};
ASTERON_FIELDS(Drone, nextFlight, isClaimable)

bool HasClaimsLeft(Context& context) {
    // With a setting of 3, counts of 0, 1 and 2 pass and 3 is refused.
    return context.Info().drone_count < context.SettingInt("drone_daily_count");
}

void ScheduleFlight(Context& context) {
    context.State<Drone>().nextFlight = context.now + kTimeBetweenDrones;
}

void OfferDrone(Context& context, const Params& prms, Json& payload) {
    auto& drone = context.State<Drone>();
    // A sync without the flag leaves the schedule as it is, even when a flight is due.
    const bool isDue = prms.Flag("drone_check") && context.now >= drone.nextFlight && HasClaimsLeft(context);
    if (isDue) {
        // An unclaimed drone stays claimable, and a later offer sets the same flag again, so
        // drones never pile up.
        drone.isClaimable = true;
        ScheduleFlight(context);
    }
    payload["drone_drop"] = isDue;
}

/// In percent; only a bee helps.
float PetBonus(Context& context) {
    const auto preset = context.rows.FindBy(&PlayerPetPresetData::num, static_cast<int>(E::PetPresetType::Drone));
    const auto pet = preset ? context.rows.FindBy(&PlayerPetData::id, preset->pet_id) : nullptr;
    if (!pet || !Contains(pet->pet_id, "pet_bee")) {
        return 0;
    }
    const auto bee = context.tables.Get<PetData>(pet->pet_id);
    // A base of 10 and a growth of 2 give a bee of grade 3 a bonus of 16 percent.
    return bee->participate_base + bee->participate_growth * static_cast<float>(pet->grade);
}

Json ClaimReward(Context& context, const Params& prms) {
    Require(HasClaimsLeft(context), "ERROR_DRONE_COUNT_OVER");
    // The flag is read and cleared in one step, so a second claim fails until OfferDrone sets it
    // again.
    Require(std::exchange(context.State<Drone>().isClaimable, false), "ERROR_DRONE_COUNT_OVER");
    ++context.Info().drone_count;

    BigInteger goldPerKill = BestGoldPerKill(context);
    // The bonus goes on before the kills are multiplied in: 1000 gold at 16 percent becomes 1160,
    // and 50 kills then pay 58000.
    goldPerKill += CommonUtil::Multiply(goldPerKill, PetBonus(context) * 0.01f);
    const int kills = context.SettingInt(prms.Flag("is_ad") ? "drone_gold_ad_multiply" : "drone_gold_no_ad_multiply");
    const Drops rewards = Grant(context, "gold", goldPerKill * kills);
    return Json::Object({{"rewards", ToJson(rewards)}, {"player_account_info", context.AccountInfo()}});
}

const Feature kDrone = Feature()
                           .Action("drone_reward", ClaimReward)
                           .On(Hooks::sync, OfferDrone)
                           .On(Hooks::login, [](Context& context, Json&) { ScheduleFlight(context); })
                           .On(Hooks::newDay, [](Context& context) { context.Info().drone_count = 0; });

}  // namespace
}  // namespace asteron::server
