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

float AddItemBonuses(float sum, const HeroRow& hero, E::StatType stat) {
    return sum + GetEquipHoldBonus(stat) + GetEquippedStatBonus(stat) + GetCharacterEquipBonus(hero, stat) +
           GetCharacterCardBonus(hero, stat) + GetRelicStatBonus(hero, stat);
}

float ModePetBonus(E::StatType stat) {
    const E::PetPresetType mode = Rules::Sources().petPresetInPlay();
    return stat == E::StatType::hp && mode != E::PetPresetType::None ? GetPetParticipateValue("Hp_Up", mode) : 0;
}

float TeamBuff(const HeroRow& hero, E::StatType stat, int presetNum, const std::vector<HeroRow>& team) {
    if (presetNum == kNoPreset) {
        return 0;
    }
    return team.empty() ? GetTeamBuffStatBonus(hero, stat, presetNum) : GetTeamBuffStatBonus(hero, stat, team);
}

}  // namespace

BigInteger GetFinalStatBigInteger(const HeroRow& hero, E::StatType stat, int presetNum,
                                  const std::vector<HeroRow>& team) {
    if (!CheckBigIntegerStat(stat)) {
        return 0;
    }
    BigInteger value = GetBaseStatBigInteger(hero, stat);
    if (stat == E::StatType::attack) {
        value = Multiply(value, GetAllCharacterLevelAttackBonus() + 1);
    }
    const float bonus = AddItemBonuses(0, hero, stat) + GetCostumeLevelBonus(stat) + GetCostumeBadgeBonus(stat) +
                        GetPetHoldBonus(stat) + ModePetBonus(stat);
    value = Multiply(value, Round4((bonus + 100) * 0.01f));
    if (stat == E::StatType::hp) {
        value = Multiply(value, std::max(GetFinalHpBuffPer(hero, presetNum, team), 1.0f));
    }
    return value;
}

float GetFinalStat(const HeroRow& hero, E::StatType stat, int presetNum, const std::vector<HeroRow>& team) {
    if (!CheckPercentStat(stat)) {
        return 0;
    }
    const float base = GetBaseStat(hero, stat);
    if (stat == E::StatType::super_critical_chance || stat == E::StatType::super_critical_damage) {
        return Round4(base + GetPetHoldBonus(stat) + GetCostumeGrowthBonus(stat));
    }
    return Round4(AddItemBonuses(base, hero, stat) + TeamBuff(hero, stat, presetNum, team) +
                  GetPassiveStatBonus(hero, stat) + GetAmpleLabBonus(hero, stat) + GetCostumeLevelBonus(stat) +
                  GetPetHoldBonus(stat));
}

float GetFinalHpBuffPer(const HeroRow& hero, int presetNum, const std::vector<HeroRow>& team) {
    constexpr E::StatType kHp = E::StatType::hp;
    return (TeamBuff(hero, kHp, presetNum, team) + GetPassiveStatBonus(hero, kHp) + GetAmpleLabBonus(hero, kHp) + 100) *
           0.01f;
}

BigInteger GetFinalPower(const BigInteger& attack, const BigInteger& hp, float critChance, float critDamage) {
    return GetFinalPower(ClientStore(), attack, hp, critChance, critDamage);
}

BigInteger GetFinalPower(const HeroRow& hero, int presetNum) {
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
