/*
 * Builds the stats a hero fights with and, from four of them, its power. Hp and attack are big
 * integers that start from the base value and are multiplied by factors, each step rounding to a
 * whole number; the other stats are floats to which bonuses are added as percent points. Each of
 * the two paths answers 0 for a stat of the other. The overloads without sources fetch the
 * client's and forward, so both run the same arithmetic.
 */
#include "core/rules/final_stats.h"

#include "core/rules/costume_bonuses.h"
#include "core/rules/fixed_point.h"
#include "core/rules/item_bonuses.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/team_bonuses.h"
#include "core/store/rows.h"

// The sums are of floats, so the order of their terms is part of the rule.
namespace asteron::CommonUtil {
namespace {

// Takes the running sum as its first operand and adds the terms to it from left to right. Adding
// up the bonuses apart and joining them to the base afterwards could round differently.
float AddItemBonuses(const StatSources& from, float sum, const HeroRow& hero, E::StatType stat) {
    return sum + GetEquipHoldBonus(from, stat) + GetEquippedStatBonus(from, stat) +
           GetCharacterEquipBonus(from, hero, stat) + GetCharacterCardBonus(from, hero, stat) +
           GetRelicStatBonus(from, hero, stat);
}

// The pet of a game mode raises hp alone, and only while a mode is set.
float ModePetBonus(const StatSources& from, E::StatType stat) {
    const E::PetPresetType mode = from.fight.modePet;
    return stat == E::StatType::hp && mode != E::PetPresetType::None ? GetPetParticipateValue(from, "Hp_Up", mode) : 0;
}

float TeamBuff(const StatSources& from, const HeroRow& hero, E::StatType stat, int presetNum,
               const std::vector<HeroRow>& team) {
    // This test comes before the look at `team`, so a team passed along with `kNoPreset` earns no
    // buff.
    if (presetNum == kNoPreset) {
        return 0;
    }
    return team.empty() ? GetTeamBuffStatBonus(from, hero, stat, presetNum)
                        : GetTeamBuffStatBonus(from.tables, stat, team);
}

}  // namespace

BigInteger GetFinalStatBigInteger(const HeroRow& hero, E::StatType stat, int presetNum,
                                  const std::vector<HeroRow>& team) {
    return GetFinalStatBigInteger(ClientStatSources(), hero, stat, presetNum, team);
}

BigInteger GetFinalStatBigInteger(const StatSources& from, const HeroRow& hero, E::StatType stat, int presetNum,
                                  const std::vector<HeroRow>& team) {
    if (!CheckBigIntegerStat(stat)) {
        return 0;
    }
    BigInteger value = GetBaseStatBigInteger(from.tables, *hero, stat);
    if (stat == E::StatType::attack) {
        // The level bonus is a fraction, not a percentage, and compounds with the factor below:
        // 1000 attack with 0.05 becomes 1050, and a bonus of 20 percent then makes it 1260, not
        // 1250.
        value = Multiply(value, GetAllCharacterLevelAttackBonus(from) + 1);
    }
    const float bonus = AddItemBonuses(from, 0, hero, stat) + GetCostumeLevelBonus(from, stat) +
                        GetCostumeBadgeBonus(from, stat) + GetPetHoldBonus(from, stat) + ModePetBonus(from, stat);
    // Turns the summed percentage into a factor: a bonus of 20 gives 1.2.
    value = Multiply(value, Round4((bonus + 100) * 0.01f));
    if (stat == E::StatType::hp) {
        // Hp takes team buffs, passives and the lab as a second factor, apart from the sum above.
        // The floor of 1 keeps a negative total from lowering hp; attack does not take these three
        // here.
        value = Multiply(value, std::max(GetFinalHpBuffPer(from, hero, presetNum, team), 1.0f));
    }
    return value;
}

float GetFinalStat(const HeroRow& hero, E::StatType stat, int presetNum, const std::vector<HeroRow>& team) {
    return GetFinalStat(ClientStatSources(), hero, stat, presetNum, team);
}

float GetFinalStat(const StatSources& from, const HeroRow& hero, E::StatType stat, int presetNum,
                   const std::vector<HeroRow>& team) {
    if (!CheckPercentStat(stat)) {
        return 0;
    }
    const float base = GetBaseStat(from.tables, *hero, stat);
    // The super-critical stats take only pets and costume growth; items, passives, the lab and
    // team buffs do not reach them.
    if (stat == E::StatType::super_critical_chance || stat == E::StatType::super_critical_damage) {
        return Round4(base + GetPetHoldBonus(from, stat) + GetCostumeGrowthBonus(from, stat));
    }
    return Round4(AddItemBonuses(from, base, hero, stat) + TeamBuff(from, hero, stat, presetNum, team) +
                  GetPassiveStatBonus(from, hero, stat) + GetAmpleLabBonus(from, hero, stat) +
                  GetCostumeLevelBonus(from, stat) + GetPetHoldBonus(from, stat));
}

float GetFinalHpBuffPer(const HeroRow& hero, int presetNum, const std::vector<HeroRow>& team) {
    return GetFinalHpBuffPer(ClientStatSources(), hero, presetNum, team);
}

float GetFinalHpBuffPer(const StatSources& from, const HeroRow& hero, int presetNum, const std::vector<HeroRow>& team) {
    constexpr E::StatType kHp = E::StatType::hp;
    // Percentages of 10, 5 and 5 give 1.2. A total of -30 gives 0.7, which is returned as it is;
    // the floor is the caller's.
    return (TeamBuff(from, hero, kHp, presetNum, team) + GetPassiveStatBonus(from, hero, kHp) +
            GetAmpleLabBonus(from, hero, kHp) + 100) *
           0.01f;
}

BigInteger GetFinalPower(const BigInteger& attack, const BigInteger& hp, float critChance, float critDamage) {
    return GetFinalPower(ClientStore(), attack, hp, critChance, critDamage);
}

BigInteger GetFinalPower(const HeroRow& hero, int presetNum) {
    // All four stats use the same preset number, so that the power does not mix buffed and
    // unbuffed values.
    return GetFinalPower(GetFinalStatBigInteger(hero, E::StatType::attack, presetNum),
                         GetFinalStatBigInteger(hero, E::StatType::hp, presetNum),
                         GetFinalStat(hero, E::StatType::critical_chance, presetNum),
                         GetFinalStat(hero, E::StatType::critical_damage, presetNum));
}

BigInteger GetTeamTotalPower() {
    BigInteger total;
    if (const std::optional<int> presetNum = Rules::Sources().presetInPlay()) {
        for (const HeroRow& hero : GetPresetHeroes(*presetNum)) {
            total += GetFinalPower(hero, *presetNum);
        }
    }
    return total;
}

}  // namespace asteron::CommonUtil
