/*
 * Adds up the final-damage percentages that apply to one hero. The passive, equipment and lab
 * bonuses come as tables from key to percentage, from which the entries of the hero's family are
 * summed; some tables also hold a key for all heroes or for an attribute. Every part is added in
 * percent points, and none multiplies another.
 */
#include "core/rules/final_damage.h"

#include "base/enum_names.h"
#include "core/rules/costume_bonuses.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/team_bonuses.h"

namespace asteron::CommonUtil {
namespace {

const std::string kAllHeroes = "All";

}  // namespace

float GetFamilyFinalDamage(const FinalDamageTable& table, const HeroRow& hero) {
    if (!hero) {
        return 0;
    }
    const std::string family = GetControllerName(hero);
    float sum = 0;
    // The loop runs on after a match, because a table may hold both spellings of one family:
    // "Ivan" with 5 and "Raru" with 3 give 8.
    for (const auto& [key, value] : table) {
        if (IsSameFamilyKey(key, family)) {
            sum += value;
        }
    }
    return sum;
}

float GetPassiveFinalDamage(const HeroRow& hero) {
    return GetFamilyFinalDamage(GetPassiveFinalDamagePerDic(), hero);
}

float GetEquipFinalDamage(const HeroRow& hero) {
    if (!hero) {
        return 0;
    }
    const FinalDamageTable table = Rules::Sources().characterEquipFinalDamage();
    return GetFamilyFinalDamage(table, hero) + table.ValueOr(kAllHeroes);
}

float GetAmpleLabFinalDamage(const HeroRow& hero) {
    if (!hero) {
        return 0;
    }
    const FinalDamageTable table = Rules::Sources().ampleLabFinalDamage();
    return table.ValueOr(kAllHeroes) + table.ValueOr(EnumName(GetAttribute(hero))) + GetFamilyFinalDamage(table, hero);
}

float GetSumFinalDamage(const HeroRow& hero) {
    // With no hero the first three terms are 0, but costumes, badges and pets still count, so the
    // sum need not be 0.
    return GetPassiveFinalDamage(hero) + GetEquipFinalDamage(hero) + GetAmpleLabFinalDamage(hero) +
           GetCostumeFinalDamagePer() + GetAllCostumeBadgeFinalDamagePer() + GetPetHoldBonus(E::StatType::final_damage);
}

}  // namespace asteron::CommonUtil
