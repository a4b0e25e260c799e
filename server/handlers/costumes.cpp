// Costumes and their skeins.

#include "core/schema/rows/costumes.h"

#include "core/rules/hero_family.h"
#include "core/rules/item_costs.h"
#include "core/schema/rows/heroes.h"
#include "server/feature.h"
#include "server/shared/items.h"
#include "server/shared/kill_counts.h"
#include "server/shared/odds.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

constexpr int kTutorialSkeins = 30;

/// A hero comes with all its base costumes; the client keeps each locked until its grade.
Json GetCostumes(Context& context) {
    // Runs on each request, so a hero who joined since the last one gets its base costumes here,
    // before the list is read.
    for (const auto& hero : context.rows.All<PlayerCharacterData>()) {
        // Heroes and costumes share no id; the hero's animation controller name is matched with
        // the costume's by family.
        const std::string look = context.tables.Get<CharacterData>(hero->data_id)->anim_controller_name;
        const auto isOwn = [&](const Costume& costume) {
            return costume.base_costume == 1 && IsOfFamily(look, costume.controller_name);
        };
        for (const auto& costume : context.tables.Where<Costume>(isOwn)) {
            Grant(context, E::ItemType::costume, costume->id);
        }
    }
    return context.rows.AllJson<PlayerCostumeData>();
}

// The first of the player's own heroes whose controller is of the costume's family, or null when
// the player has no such hero.
Row<PlayerCharacterData> WearerOf(Context& context, const Costume& costume) {
    return context.rows.FindIf<PlayerCharacterData>([&](const PlayerCharacterData& hero) {
        return IsOfFamily(context.tables.Get<CharacterData>(hero.data_id)->anim_controller_name,
                          costume.controller_name);
    });
}

/// The costume that the request names. A base costume needs the grade in which its id ends.
Row<PlayerCostumeData> RequireUsable(Context& context, const Params& prms) {
    // The request names the player's own costume row, not the costume in the table, so a costume
    // that is not owned is refused here.
    const auto owned = Require(context.rows.Find<PlayerCostumeData>(prms.Text("costume_id")));
    if (const auto costume = context.tables.Get<Costume>(owned->costume_id); costume->base_costume == 1) {
        const auto hero = Require(WearerOf(context, *costume));
        // Only the last character counts: a base costume whose id ends in _3 needs a hero of grade
        // 3 or more. Ids of base costumes must therefore end in a single digit.
        Require(context.tables.Get<CharacterData>(hero->data_id)->grade >= costume->id.back() - '0');
    }
    return owned;
}

// Call it after the payment and the change, since it reads the costume and the account as they are
// now.
Json GrowthAnswer(Context& context, const Row<PlayerCostumeData>& owned) {
    return Json::Object({{"player_costume_info", ToJson(owned)}, {"player_account_info", context.AccountInfo()}});
}

Json Wear(Context& context, const Params& prms) {
    const auto owned = RequireUsable(context, prms);
    // RequireUsable looks for a wearer only for base costumes, so the hero is looked up here for
    // the others as well.
    const auto hero = Require(WearerOf(context, *context.tables.Get<Costume>(owned->costume_id)));
    // The hero named in the request must be the one that WearerOf finds, which keeps a costume off
    // heroes of another family.
    Require(hero->id == prms.Text("char_id"));
    // Stores the id of the owned row rather than the table id.
    hero->costume_id = owned->id;
    return Json::Object({{"char_info", ToJson(hero)}});
}

Json RaiseCostume(Context& context, const Params& prms) {
    const auto owned = RequireUsable(context, prms);
    const int count = prms.Int("count", 1, CommonUtil::kCostumeLevelStep);
    // The whole step has to fit: with a maximum of 100, a costume at level 97 can rise by 3 but
    // not by 5.
    Require(owned->level + count <= context.tables.Get<Costume>(owned->costume_id)->max_level);
    // Priced from the level before the rise, so this has to come before the level changes.
    const CommonUtil::CostumeCost cost = CommonUtil::GetCostumeLevelUpCost(owned->level, count);
    Pay(context, "skein", cost.skein);
    Pay(context, "dia", cost.dia);
    owned->level += count;
    return GrowthAnswer(context, owned);
}

Json RollOption(Context& context, const Params& prms) {
    const auto owned = RequireUsable(context, prms);
    // The option can be rolled only once the costume has reached its maximum level.
    Require(owned->level >= context.tables.Get<Costume>(owned->costume_id)->max_level);
    // Null while the costume has no option yet, in which case the first roll is allowed.
    const auto option = context.tables.Find<CostumeGrowthProbData>(owned->growth_id);
    // Checked before the payment, so that a costume with the top value costs no more skeins.
    Require(!option || option->stat_value < CommonUtil::kTopCostumeGrowth, "ERROR_COSTUME_MAX_GROWTH");
    Pay(context, "skein", context.SettingInt("costume_slot_change_skein"));
    // Drawn from the whole table without regard to the old option, so the new value can be lower
    // or the same.
    owned->growth_id = Draw(context.random, context.tables.All<CostumeGrowthProbData>())->id;
    return GrowthAnswer(context, owned);
}

Json FinishTutorial(Context& context) {
    // exchange sets the flag and returns its old value, so only the first call grants the skeins.
    // A repeated call still answers with the account.
    if (!std::exchange(context.Info().is_skein, true)) {
        Grant(context, "skein", kTutorialSkeins);
    }
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

Json ExchangeKills(Context& context) {
    const int killsPerSkein = context.SettingInt("kill_count_for_skein");
    // Keeps a zero setting away from the division below.
    Require(killsPerSkein > 0);
    BigInteger& kills = context.State<KillCounts>().forSkein;
    // Whole skeins only, and the rest of the kills is kept. At 1000 kills a skein, 2500 kills give
    // 2 skeins, use 2000 kills and leave 500.
    const BigInteger skeins = kills / killsPerSkein;
    Require(skeins > 0, "ERROR_NOT_ENOUGH_RESOURCE");
    const BigInteger usedKills = skeins * killsPerSkein;
    kills -= usedKills;
    const Drops rewards = Grant(context, "skein", skeins);
    return Json::Object({{"use_kill_count_for_skein", usedKills.ToString()},
                         {"rewards", ToJson(rewards)},
                         {"player_account_info", context.AccountInfo()}});
}

/// The late sample has passed the tutorial, and its first costume is one step short of the growth option.
void StockCostumes(Context& context, const Sample& sample) {
    constexpr int kSkeins = 1000;
    constexpr int kKills = 2500;
    constexpr int kLevel = 95;
    if (sample.kind != Sample::Kind::Late) {
        return;
    }
    // Marks the tutorial as done, so that tuto_costume grants this sample nothing more.
    context.Info().is_skein = true;
    context.State<KillCounts>().forSkein = kKills;
    Grant(context, "skein", kSkeins);
    for (const auto& drop : Grant(context, E::ItemType::costume, "RiZuru_1")) {
        // The drop's item_key is the id of the player's new costume row, which makes it possible
        // to set the level directly.
        context.rows.Find<PlayerCostumeData>(drop.item_key)->level = kLevel;
    }
}

const Feature kCostumes = Feature()
                              .Action("get_player_costume_info", GetCostumes)
                              .GuardedBy(Unlocked(UnLockType::Stage100059_Costume))
                              .Action("set_player_costume", Wear)
                              .Action("costume_level_up", RaiseCostume)
                              .Action("change_costume_option", RollOption)
                              .Action("tuto_costume", FinishTutorial)
                              .Action("change_skein", ExchangeKills)
                              .On(Hooks::sampleAccount, StockCostumes);

}  // namespace
}  // namespace asteron::server
