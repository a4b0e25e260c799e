/*
 * Adds up what the owned costumes give by walking the player's costume rows and looking up the
 * table rows they name. The functions that take a StatSources read the rows and tables in it, and
 * their short forms pass the client's own account. The sums for final and super-critical damage
 * have no such form and use the plain row lookups. A function that takes a stat gives 0 for one it
 * does not serve, so a caller may ask for any stat and add the answer.
 */
#include "core/rules/costume_bonuses.h"

#include "base/log.h"
#include "core/rules/fixed_point.h"
#include "core/rules/growth.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/costumes.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

constexpr int kFirstBonusLevel = 50;
constexpr int kSecondBonusLevel = 100;
// These are compared with the text in the tables, so they must match it letter for letter.
constexpr std::string_view kFinalDamageBonus = "all_final_damage";
constexpr std::string_view kSuperCriticalRoll = "all_super_critical_damage";

/// A base costume counts once its hero has reached the grade in which its id ends.
bool IsUsable(const StatSources& from, const Costume& costume) {
    // Any other costume counts as soon as it is owned, whatever heroes the player has.
    if (costume.base_costume != 1) {
        return true;
    }
    const auto hero = from.rows.FindIf<PlayerCharacterData>([&](const PlayerCharacterData& owned) {
        const Row<CharacterData> character = from.tables.Find<CharacterData>(owned.data_id);
        // The hero is matched by the family of its animation controller. An owned hero without a
        // table row is passed over instead of being read.
        return character && IsOfFamily(character->anim_controller_name, costume.controller_name);
    });
    // The last character of the id is read as a digit, so an id ending in 3 asks for grade 3 or
    // higher. Ids of base costumes must therefore end in a digit and not be empty. Without a
    // matching hero the costume does not count.
    return hero && GetCharacterData(from.tables, hero)->grade >= costume.id.back() - '0';
}

float LevelValue(const Costume& costume, int level, E::StatType stat) {
    switch (stat) {
        case E::StatType::hp:
            return GetGrowthValuePer(costume.hp_base, costume.hp_growth, level, 1);
        case E::StatType::attack:
            return GetGrowthValuePer(costume.attack_base, costume.attack_growth, level, 1);
        case E::StatType::critical_damage:
            return GetGrowthValuePer(costume.critdamage_base, costume.critdamage_growth, level, 1);
        default:
            return 0;
    }
}

}  // namespace

float GetCostumeLevelBonus(E::StatType stat) {
    return GetCostumeLevelBonus(ClientAccountSources(), stat);
}

float GetCostumeLevelBonus(const StatSources& from, E::StatType stat) {
    if (!from.info.is_skein) {
        return 0;
    }
    float sum = 0;
    for (const auto& owned : from.rows.All<PlayerCostumeData>()) {
        if (const auto costume = from.tables.Get<Costume>(owned->costume_id); IsUsable(from, *costume)) {
            sum += LevelValue(*costume, owned->level, stat);
        }
    }
    // Rounded once, on the finished sum; rounding each costume would let the small errors add up.
    return Round4(sum);
}

float GetCostumeBadgeBonus(E::StatType stat) {
    return GetCostumeBadgeBonus(ClientAccountSources(), stat);
}

float GetCostumeBadgeBonus(const StatSources& from, E::StatType stat) {
    if (stat != E::StatType::attack) {
        return 0;
    }
    int dice = 0;
    for (const auto& owned : from.rows.All<PlayerCostumeData>()) {
        dice += GetCostumeDiceSum(*owned);
    }
    // The dice are summed as integers and scaled once at the end: 30 dice at a setting of 0.5 give
    // 15.
    return NetDataUtil::GetGlobalSettingFloat("badge_bingo_attack_mag", from.tables) * static_cast<float>(dice);
}

float GetCostumeGrowthBonus(E::StatType stat) {
    return GetCostumeGrowthBonus(ClientAccountSources(), stat);
}

float GetCostumeGrowthBonus(const StatSources& from, E::StatType stat) {
    if (stat != E::StatType::super_critical_damage) {
        return 0;
    }
    float sum = 0;
    for (const auto& owned : from.rows.All<PlayerCostumeData>()) {
        if (const auto roll = from.tables.Find<CostumeGrowthProbData>(owned->growth_id)) {
            // An empty growth id adds nothing and is not logged. An id that names no table row
            // adds nothing either, but leaves an error in the log.
            sum += roll->stat_value;
        } else if (!owned->growth_id.empty()) {
            Log::Error("CostumeGrowthProbData Null. id : {}", owned->growth_id);
        }
    }
    return sum;
}

// The two levels add up, and each bonus counts only if the table names final damage as its type. A
// costume at level 60 can give the first bonus only; one at level 100 with bonuses of 5 and 10
// gives 15.
float GetCostumeFinalDamagePer() {
    float sum = 0;
    for (const auto& owned : AllRows<PlayerCostumeData>()) {
        if (owned->level < kFirstBonusLevel) {
            continue;
        }
        const auto costume = GetRow<Costume>(owned->costume_id);
        if (costume->level_50_bonus_type == kFinalDamageBonus) {
            sum += costume->level_50_bonus_value;
        }
        if (owned->level == kSecondBonusLevel && costume->level_100_bonus_type == kFinalDamageBonus) {
            sum += costume->level_100_bonus_value;
        }
    }
    return sum;
}

float GetCostumeSuperCriticalDamagePer() {
    float sum = 0;
    for (const auto& owned : AllRows<PlayerCostumeData>()) {
        const auto roll = FindRow<CostumeGrowthProbData>(owned->growth_id);
        // The roll may be none, so it is tested before its type is read. Unlike
        // GetCostumeGrowthBonus, this sum asks for both the level and the stat of the roll.
        if (owned->level >= kSecondBonusLevel && roll && roll->stat_type == kSuperCriticalRoll) {
            sum += roll->stat_value;
        }
    }
    return sum;
}

int GetCostumeDiceSum(const PlayerCostumeData& costume) {
    return costume.slot_0 + costume.slot_1 + costume.slot_2;
}

Row<CostumeBadgeBonusData> GetCostumeBadgeTier(const PlayerCostumeData& costume) {
    const int dice = GetCostumeDiceSum(costume);
    // Takes the first row whose minimum is reached, so the table must list the highest minimum
    // first. With minimums of 15, 10 and 5, a sum of 12 gets the row of 10; in rising order it
    // would stop at 5.
    return FindRowIf<CostumeBadgeBonusData>([&](const auto& row) { return row.dice_total_range_min <= dice; });
}

float GetCostumeBadgeFinalDamagePer(const Row<PlayerCostumeData>& costume) {
    const auto bonus = GetCostumeBadgeTier(*costume);
    // Dice below the lowest minimum reach no row and give 0.
    return bonus ? bonus->stat_value : 0;
}

float GetAllCostumeBadgeFinalDamagePer() {
    float sum = 0;
    for (const auto& owned : AllRows<PlayerCostumeData>()) {
        sum += GetCostumeBadgeFinalDamagePer(owned);
    }
    return sum;
}

}  // namespace asteron::CommonUtil
