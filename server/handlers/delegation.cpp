// Hero delegation: a team of the player's heroes goes to an area of the world map and comes back with its boss's
// rewards. The length and the rewards follow the same rules as the client's preview.

#include "core/rules/delegation.h"

#include <algorithm>
#include <set>

#include "core/rules/growth.h"
#include "core/rules/item_bonuses.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/schema/rows/pets.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// These three names are compared with texts in the relic and pet tables. One that matches no row
// raises no error; its bonus is just zero.
constexpr const char* kTimeRelic = "delegate_time";
constexpr const char* kStoneRelic = "delegate_stone";
constexpr const char* kCompletePet = "Delegate_Complete";

// The delegations of one account. A record describes one trip and is replaced when that is
// collected, while the area's wave carries over to the next.
struct Delegations {
    static constexpr auto kKey = "delegations";

    /// One for each area, in the table's order.
    std::vector<S::PlayerDelegateStruct> records;
    // Also one for each area, matched by delegate_id.
    std::vector<S::PlayerDelegateWaveStruct> waves;
    // Counted when a team leaves, not when it returns.
    int startedToday = 0;
    // How many running delegations were completed at once today, measured against what the pet
    // allows.
    int completedDirectly = 0;
};
ASTERON_FIELDS(Delegations, records, waves, startedToday, completedDirectly)

/// Every area has a record and a wave; a new area starts idle on its first wave.
Delegations& OpenAreas(Context& context) {
    // Missing entries are made on demand, so an area added to the table later shows up at the next
    // request. Adding can move the vectors' contents: call this before taking a reference with
    // RecordOf or WaveOf, not after.
    Delegations& delegations = context.State<Delegations>();
    for (const auto& area : context.tables.All<DelegateData>()) {
        if (std::ranges::count(delegations.records, area->id, &S::PlayerDelegateStruct::delegate_id) == 0) {
            delegations.records.push_back({.id = context.NewId(), .delegate_id = area->id});
        }
        if (std::ranges::count(delegations.waves, area->id, &S::PlayerDelegateWaveStruct::delegate_id) == 0) {
            delegations.waves.push_back({.id = context.NewId(), .delegate_id = area->id, .wave = 1});
        }
    }
    return delegations;
}

// Looks for the record's own id, not the area's. The id changes with each collection, so a request
// that repeats an old one finds nothing and is refused.
S::PlayerDelegateStruct& RecordOf(Delegations& delegations, const std::string& id) {
    const auto found = std::ranges::find(delegations.records, id, &S::PlayerDelegateStruct::id);
    Require(found != delegations.records.end(), "ERROR_DELEGATE_INVALID_RESTART_STATUS");
    return *found;
}

S::PlayerDelegateWaveStruct& WaveOf(Delegations& delegations, const std::string& areaId) {
    // The result is not checked, so the area must have a wave already. Callers make sure of that
    // by going through OpenAreas first.
    return *std::ranges::find(delegations.waves, areaId, &S::PlayerDelegateWaveStruct::delegate_id);
}

/// The sum of the player's relics of one status, in percent.
float RelicBonus(Context& context, std::string_view status) {
    // Bonuses add up rather than multiply: relics of 3 and 4.5 percent give 7.5.
    double sum = 0;
    for (const auto& owned : context.rows.All<PlayerRelicData>()) {
        if (const auto relic = context.tables.Get<RelicData>(owned->relic_id); relic->status == status) {
            sum += CommonUtil::GetRelicStatBonus(relic, owned);
        }
    }
    return static_cast<float>(sum);
}

/// Completions at once that the pet chosen for delegations allows each day.
int DirectCompletions(Context& context) {
    // Goes from the preset to the player's pet and on to the pet's table row. If any of them is
    // missing, or the pet has another effect, no completion at once is allowed.
    const auto preset = context.rows.FindBy(&PlayerPetPresetData::num, static_cast<int>(E::PetPresetType::Delegate));
    const auto owned = preset ? context.rows.FindBy(&PlayerPetData::id, preset->pet_id) : nullptr;
    const auto pet = owned ? context.tables.Find<PetData>(owned->pet_id) : nullptr;
    if (!pet || pet->participate_effect != kCompletePet) {
        return 0;
    }
    // The allowance depends on the grade of the owned pet, and the cast drops any fraction: 2.9
    // would allow 2.
    return static_cast<int>(
        CommonUtil::GetGrowthValuePer(pet->participate_base, pet->participate_growth, owned->grade));
}

Json AccountInfo(Context& context) {
    // Reads the counters at the time of the call, so it must come after they are changed.
    const Delegations& delegations = context.State<Delegations>();
    return context.AccountInfo()
        .Set("delegate_day_limit", delegations.startedToday)
        .Set("direct_delegate_count", delegations.completedDirectly);
}

bool IsFinished(Context& context, const S::PlayerDelegateStruct& record) {
    // The end itself counts as finished. The record must be started, since an idle one is made
    // without an end; CollectDelegation checks that first.
    return context.now >= DateTime::Parse(record.end_datetime);
}

Json GetDelegations(Context& context) {
    Delegations& delegations = OpenAreas(context);
    return Json::Object({
        {"player_delegate", ToJson(delegations.records)},
        {"player_delegate_waves", ToJson(delegations.waves)},
        {"player_account_info", AccountInfo(context)},
        {"current_datetime", context.now},
    });
}

/// The team in slot order: as many free heroes as the area asks for, each once.
std::vector<Row<PlayerCharacterData>> TeamOf(Context& context, const DelegateData& area, const Params& prms) {
    const auto ids = prms.Get<std::vector<std::string>>("char_ids");
    // The set drops repeated ids, so a size that differs means a hero was named twice. The team
    // must fill every slot of the area, neither fewer nor more.
    Require(std::ssize(ids) == area.char_slot && std::set(ids.begin(), ids.end()).size() == ids.size(),
            "ERROR_DELEGATE_NOT_MATCHED_REQ_NUM_CHAR");
    std::vector<Row<PlayerCharacterData>> team;
    for (const std::string& id : ids) {
        const auto hero = context.rows.Find<PlayerCharacterData>(id);
        Require(hero != nullptr, "ERROR_DELEGATE_NOT_EXIST_HERO");
        // An empty join_delegate_id marks a free hero. StartDelegation fills it and
        // CollectDelegation clears it.
        Require(hero->join_delegate_id.empty(), "ERROR_DELEGATE_ALREADY_PROGRESS_HERO");
        team.push_back(hero);
    }
    return team;
}

int DelegateSeconds(Context& context, const DelegateData& area, int wave,
                    const std::vector<Row<PlayerCharacterData>>& team) {
    // The area holds the boss id as a number while the enemy table is searched by text, hence the
    // conversion.
    const std::string bossAttribute = context.tables.Get<EnemyData>(std::to_string(area.boss_id))->attribute;
    int strength = 0;
    for (const auto& hero : team) {
        const std::string heroAttribute = context.tables.Get<CharacterData>(hero->data_id)->attribute;
        // Strengths are summed over the team, and each hero's depends on its level and on whether
        // its attribute has the advantage over the boss's.
        strength += Delegation::HeroStrength(hero->level, Delegation::HasAdvantage(heroAttribute, bossAttribute));
    }
    const Delegation::TimeSettings settings{.minMinutes = context.SettingInt("delegate_min_minutes"),
                                            .maxMinutes = context.SettingInt("delegate_max_minutes"),
                                            .minutesByLevel = context.SettingInt("delegate_minutes_by_level")};
    // The wave sets the boss level that the team's strength is measured against, and the relics'
    // percentage enters last.
    return Delegation::DelegateSeconds(Delegation::BossLevel(area, wave), strength, settings,
                                       RelicBonus(context, kTimeRelic));
}

/// The client sends the team only: the length is the server's.
Json StartDelegation(Context& context, const Params& prms) {
    Delegations& delegations = OpenAreas(context);
    // A reference into the stored records, so the assignments below are what saves the delegation.
    S::PlayerDelegateStruct& record = RecordOf(delegations, prms.Text("player_delegate_id"));
    Require(!Delegation::IsStarted(record), "ERROR_DELEGATE_INVALID_RESTART_STATUS");
    // With a limit of 3, teams can leave while the count is 0, 1 or 2.
    Require(delegations.startedToday < context.SettingInt("delegate_day_limit"), "ERROR_DELEGATE_OVER_DAILY_COUNT");
    const auto area = context.tables.Get<DelegateData>(record.delegate_id);
    const int wave = WaveOf(delegations, area->id).wave;
    // The last check. Nothing has been changed up to here, so a refused team leaves the area idle
    // and the heroes free.
    const std::vector<Row<PlayerCharacterData>> team = TeamOf(context, *area, prms);

    // The length is fixed on departure: heroes or relics that improve later do not shorten a
    // running delegation.
    const int seconds = DelegateSeconds(context, *area, wave, team);
    const auto boss = context.tables.Get<EnemyData>(std::to_string(area->boss_id));
    record.boss_lv = Delegation::BossLevel(*area, wave);
    record.boss_hp = boss->hp;
    record.delta_time = seconds;
    record.start_datetime = context.now.ToString();
    record.end_datetime = context.now.AddSeconds(seconds).ToString();
    record.created_datetime = context.now.ToString();
    ++delegations.startedToday;

    Json heroes = Json::Array();
    for (const auto& hero : team) {
        // Ties the hero to this trip. Until the collection clears it, TeamOf refuses the hero for
        // every other area.
        hero->join_delegate_id = record.id;
        heroes.Add(Json::Object({{"id", hero->id}, {"join_delegate_id", hero->join_delegate_id}}));
    }
    return Json::Object({{"player_delegate", ToJson(record)},
                         {"update_playercharacters", heroes},
                         {"player_account_info", AccountInfo(context)}});
}

Drops PayRewards(Context& context, const DelegateData& area, int wave) {
    const int couponDiv = context.SettingInt("delegate_gacha_coupon_div");
    // The stone relics are read at collection, so one that was raised while the team was away
    // still counts.
    const Delegation::Rewards preview = Delegation::RewardsAt(area, wave, couponDiv, RelicBonus(context, kStoneRelic));
    Drops rewards;
    // Each kind is granted only for a positive amount and, where it needs an item id, only if the
    // area names one. An area may lack any of them.
    if (preview.dia > 0) {
        rewards += Grant(context, "dia", preview.dia);
    }
    if (preview.coupons > 0 && !area.gacha_coupon_id.empty()) {
        rewards += Grant(context, E::ItemType::gacha_coupon, area.gacha_coupon_id, preview.coupons);
    }
    if (preview.stone > 0 && !area.stone_id.empty()) {
        // One stone is picked at random from the area's list, and the whole amount is of that
        // stone. The chips below work the same way.
        rewards += Grant(context, E::ItemType::stone, context.random.Pick(area.stone_id), preview.stone);
    }
    // Chips are not part of RewardsAt; their amount is worked out here from the area and the wave,
    // with fractions dropped.
    const int chips = static_cast<int>(
        CommonUtil::GetGrowthValuePer(static_cast<float>(area.chip), static_cast<float>(area.chip_growth), wave, 1));
    if (chips > 0 && !area.chip_id.empty()) {
        rewards += Grant(context, E::ItemType::chip, context.random.Pick(area.chip_id), chips);
    }
    return rewards;
}

/// A finished delegation is collected; a running one only with a completion at once that the pet allows.
Json CollectDelegation(Context& context, const Params& prms) {
    Delegations& delegations = OpenAreas(context);
    S::PlayerDelegateStruct& record = RecordOf(delegations, prms.Text("player_delegate_id"));
    // Has to come before IsFinished, which reads the end time of a started record.
    Require(Delegation::IsStarted(record), "ERROR_DELEGATE_IMPOSSIBLE_CLEAR");
    if (!IsFinished(context, record)) {
        // Reached only while the team is still away. A finished delegation uses up no completion,
        // even if the request sets is_direct.
        Require(prms.Flag("is_direct") && delegations.completedDirectly < DirectCompletions(context),
                "ERROR_DELEGATE_IMPOSSIBLE_CLEAR");
        ++delegations.completedDirectly;
    }
    const auto area = context.tables.Get<DelegateData>(record.delegate_id);
    S::PlayerDelegateWaveStruct& wave = WaveOf(delegations, area->id);
    // Paid for the wave that was just played, so the wave may move on only afterwards; the
    // experience below uses the same one.
    const Drops rewards = PayRewards(context, *area, wave.wave);
    const int exp = static_cast<int>(CommonUtil::GetGrowthValuePer(static_cast<float>(area->exp),
                                                                   static_cast<float>(area->exp_growth), wave.wave, 1));
    AddExp(context, exp);
    AddGoal(context, E::GoalType::DELEGATE);

    // Frees the team while the record still has its old id. Once the record is replaced, no hero
    // would match and the team would stay bound.
    for (const auto& hero : context.rows.All<PlayerCharacterData>()) {
        if (hero->join_delegate_id == record.id) {
            hero->join_delegate_id.clear();
        }
    }
    // Copied before the record is overwritten, so the answer names the delegation that was
    // collected and not its idle successor.
    const Json collected = Json::Object({{"id", record.id}, {"delegate_id", record.delegate_id}});
    // The area starts over, idle, one wave further on.
    record = {.id = context.NewId(), .delegate_id = area->id};
    // Stops at the area's last wave and repeats it: with a max_wave of 10, wave 9 leads to 10 and
    // 10 stays 10. A max_wave of zero is treated as 1, so the wave never falls below the first.
    wave.wave = std::min(wave.wave + 1, std::max(area->max_wave, 1));
    return Json::Object({{"player_delegate", collected},
                         {"player_delegate_wave", ToJson(wave)},
                         {"get_exp", exp},
                         {"reward", ToJson(rewards)},
                         {"player_account_info", AccountInfo(context)}});
}

void StartNewDay(Context& context) {
    // Only the daily counters start over. Teams that are away stay away, and completing one at
    // once after midnight counts towards the new day.
    Delegations& delegations = context.State<Delegations>();
    delegations.startedToday = 0;
    delegations.completedDirectly = 0;
}

const Feature kDelegation =
    Feature()
        .Action("get_player_delegate", GetDelegations)
        .GuardedBy(Unlocked(UnLockType::Stage100016_Delegate))
        .Action("send_player_delegate", StartDelegation)
        .Action("clear_player_delegate", CollectDelegation)
        .On(Hooks::newDay, StartNewDay);

}  // namespace
}  // namespace asteron::server
