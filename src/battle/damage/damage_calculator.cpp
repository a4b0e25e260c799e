/*
 * Works out what one blow does, once for live units and once for simulated PvP fighters, through
 * the same small steps. An immune target ends the calculation at 0. Otherwise the critical roll
 * and defence, the attribute match-up and the summed buffs act on the attack in that order, and
 * the result is raised to at least 1. Live heroes also gain fever, pet, timed buff, super-critical
 * and final damage terms. The settings stay 0 until Init has read them, so Init must run before
 * the first blow.
 */
#include "battle/damage/damage_calculator.h"

#include <algorithm>

#include "base/runs.h"
#include "battle/fever/fever_manager.h"
#include "battle/mode_controller.h"
#include "battle/timed_buff.h"
#include "battle/units/base_character_info.h"
#include "core/rules/fixed_point.h"
#include "core/rules/growth.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/small_helpers.h"
#include "core/schema/records/pvp.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "skills/framework/base_buff.h"

namespace asteron::DamageCalculator {
namespace {

using CommonUtil::Multiply;
using ExtensionContainer::CheckRandom100;

/// What gets through when the target's buffs cancel the whole multiplier.
constexpr int kBlockedDamage = 2;
constexpr int kBlockedPvPDamage = 1;

/// In percent: what an attribute's advantage adds and its disadvantage takes, and what an empty pool takes.
float attributeInterpolationValue = 0;
float emptyHealthAttackDebuff = 0;

[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(attributeInterpolationValue, emptyHealthAttackDebuff);

BigInteger PercentOf(const BigInteger& value, float percent) {
    // Takes whole percents: 25 of 200 gives 50. Callers that want the raised value itself pass 100
    // plus the bonus.
    return Multiply(value, percent * 0.01f);
}

// Buffs of one type add up instead of the strongest winning: two of 0.2 give 0.4. A unit without
// such a buff gets 0.
float SumOfBuffs(const BaseCharacterInfo& unit, E::BuffType type) {
    float sum = 0;
    for (const Ref<BaseBuff>& buff : unit.buffList) {
        sum += buff->buffType == type ? buff->buffValue : 0;
    }
    return sum;
}

float SumOfBuffs(const S::PvPCharacterStruct& fighter, E::BuffType type) {
    float sum = 0;
    for (const S::SkillBuffStruct& buff : fighter.buffList) {
        sum += buff.type == type ? buff.buff_value : 0;
    }
    return sum;
}

bool HasBuff(const S::PvPCharacterStruct& fighter, E::BuffType type) {
    return std::ranges::count(fighter.buffList, type, &S::SkillBuffStruct::type) > 0;
}

template <class Unit>
bool RollCritical(const Unit& attacker) {
    // The unit's own chance is in percent but buff values are fractions, hence the 100: a chance
    // of 20 with buffs of 0.15 rolls against 35.
    return CheckRandom100(attacker.criticalPer + 100 * SumOfBuffs(attacker, E::BuffType::CritChanceInc));
}

/// Both are percentages of the attack, so defence does not lessen a critical bonus.
BigInteger WithCriticalAndDefence(const BigInteger& attack, float criticalBonusPer, float defPer) {
    BigInteger damage = attack;
    // With an attack of 1000, a defence of 30 and a critical bonus of 50, the result is 1000 - 300
    // + 500 = 1200; applied one after the other they would give 1050. A defence above 100 can take
    // the result below zero, which the callers' floor of 1 catches.
    if (defPer > 0) {
        damage -= PercentOf(attack, defPer);
    }
    if (criticalBonusPer != 0) {
        damage += PercentOf(attack, criticalBonusPer);
    }
    return damage;
}

BigInteger WithAttribute(const BigInteger& damage, E::AttributeVSResult result, float winBonusPer) {
    switch (result) {
        case E::AttributeVSResult::Win:
            // The pet's share joins the percentage and does not compound: with a setting of 20 and
            // a pet bonus of 5, 1000 becomes 1250. A disadvantage ignores the pet and gives 800.
            return damage + PercentOf(damage, attributeInterpolationValue + winBonusPer);
        case E::AttributeVSResult::Lose:
            return damage - PercentOf(damage, attributeInterpolationValue);
        default:
            return damage;
    }
}

/// The multiplier of the units' buffs; the order of the sum is part of the result.
template <class Unit>
float BuffMultiplier(const Unit& attacker, const Unit& target, float start, float upgrade) {
    // From a start of 1, buffs of 0.2 on the target and 0.3 on the attacker, less a reduction of
    // 0.5, give 1. Float sums round at each step, so reordering them can change the last digits.
    // The result may be zero or negative; the callers then use a fixed damage instead.
    float multiplier = start;
    multiplier += SumOfBuffs(target, E::BuffType::GetDamageInc);
    multiplier += SumOfBuffs(attacker, E::BuffType::DamageInc);
    multiplier += upgrade;
    return multiplier - SumOfBuffs(target, E::BuffType::GetDamageDec);
}

BigInteger WithFever(const BigInteger& attack) {
    // The bonus is 0 outside fever, so it needs no separate test for a running one; a scene
    // without a fever manager counts as no bonus.
    const float powerUpPer = FeverManager::instance ? FeverManager::instance->powerUpPer : 0;
    return powerUpPer > 0 ? attack + PercentOf(attack, powerUpPer) : attack;
}

float PetAttributeBonus(E::Attribute attribute) {
    const E::PetPresetType preset = ModeController::CurrentPetPreset();
    if (preset == E::PetPresetType::None) {
        return 0;
    }
    // The lookup key is built from the enumerator's name, so renaming an attribute changes which
    // bonus is found.
    return CommonUtil::GetPetParticipateValue(EnumName(attribute) + "_Attribute_Up", preset);
}

float TimedAttackBuffFactor() {
    const Row<BuffData> buff = BuffInForce("buff_attack");
    // This is the start of a sum and not a factor on the other buffs: a buff of 1.5 together with
    // a damage buff of 0.5 gives 2, not 2.25.
    return buff ? 1 + (buff->status_val - 1) : 1;
}

float ColleagueUpgrade() {
    const Row<FeverRizuruData> upgrade = GetRow<FeverRizuruData>("colleague_attack");
    const float percent = CommonUtil::GetGrowthValuePer(upgrade->status_a_val, upgrade->status_a_growth,
                                                        PlayerInfo()->colleague_attack_level, 1);
    return percent > 0 ? percent * 0.01f : 0;
}

BigInteger WithHeroBonuses(BigInteger damage, const BaseCharacterInfo& hero, bool& isSuperCrit) {
    // These steps compound. A debuff of 50, a super-critical bonus of 100 and a final damage of 20
    // take 1000 to 500, then 1000, then 1200.
    if (ModeController::Current() && ModeController::Current()->isEmptyHealth) {
        damage -= PercentOf(damage, emptyHealthAttackDebuff);
    }
    // The test of the hero comes first, so no random number is drawn for one that cannot land a
    // super-critical hit.
    isSuperCrit = NetDataUtil::IsOverStar7(hero.id) && CheckRandom100(hero.superCriticalPer);
    if (isSuperCrit) {
        damage = PercentOf(damage, hero.superCriticalDamagePer + 100);
    }
    // A hero without a row has a final damage of 0, which makes 100 here and leaves the damage as
    // it is.
    const float finalPer = GetFinalDamageBuffPer(FindRow<PlayerCharacterData>(hero.playerCharacterId)) + 100;
    return finalPer > 100 ? PercentOf(damage, finalPer) : damage;
}

}  // namespace

void Init() {
    attributeInterpolationValue = NetDataUtil::GetGlobalSettingFloat("attribute_interpolation_value");
    emptyHealthAttackDebuff = NetDataUtil::GetGlobalSettingFloat("empty_health_attack_debuff");
}

BigInteger GetTotalDamage(const Ref<BaseCharacterInfo>& attacker, const Ref<BaseCharacterInfo>& target, bool& isCrit,
                          bool& isSuperCrit, bool isIgnoreDefence) {
    // Both flags are cleared before the immunity test, so a caller never sees values left from an
    // earlier blow.
    isCrit = isSuperCrit = false;
    if (target->HasBuff(E::BuffType::Immune)) {
        return 0;
    }
    const bool isHero = !attacker->IsEnemy();

    isCrit = RollCritical(*attacker);
    // A critical roll is still reported when the attacker has no critical damage, but then the
    // target's buff adds nothing either. With 50 of its own and a buff of 0.2, the bonus is 70.
    const float criticalBonusPer =
        isCrit && attacker->criticalDamagePer > 0
            ? attacker->criticalDamagePer + 100 * SumOfBuffs(*target, E::BuffType::GetCritDamageInc)
            : 0;
    const float defPer = isIgnoreDefence || target->HasBuff(E::BuffType::DefenceZero) ? 0 : target->defPer;
    // Fever raises the attack first, so the critical bonus and the defence are percentages of the
    // raised attack.
    BigInteger damage =
        WithCriticalAndDefence(isHero ? WithFever(attacker->attack) : attacker->attack, criticalBonusPer, defPer);

    const E::AttributeVSResult result = NetDataUtil::GetVS(attacker->attribute, target->attribute);
    const bool petHelps = isHero && result == E::AttributeVSResult::Win;
    damage = WithAttribute(damage, result, petHelps ? PetAttributeBonus(attacker->attribute) : 0);

    const float multiplier = BuffMultiplier(*attacker, *target, isHero ? TimedAttackBuffFactor() : 1,
                                            attacker->IsColleague() ? ColleagueUpgrade() : 0);
    // The fixed amount replaces everything so far, yet a hero's later bonuses still apply to it.
    damage = multiplier > 0 ? Multiply(damage, multiplier) : kBlockedDamage;

    return BigInteger::Max(isHero ? WithHeroBonuses(damage, *attacker, isSuperCrit) : damage, 1);
}

BigInteger GetPvPTotalDamage(const S::PvPCharacterStruct& attacker, const S::PvPCharacterStruct& target, bool& isCrit,
                             bool isIgnoreDefence) {
    isCrit = false;
    if (HasBuff(target, E::BuffType::Immune)) {
        return 0;
    }
    isCrit = RollCritical(attacker);
    // Unlike in a live fight, the target's buff to critical damage taken is not counted.
    const float criticalBonusPer = isCrit && attacker.criticalDamagePer > 0 ? attacker.criticalDamagePer : 0;
    const float defPer = isIgnoreDefence || HasBuff(target, E::BuffType::DefenceZero) ? 0 : target.defPer;
    // Speed acts as an attack bonus in percent: 20 turns an attack of 1000 into 1200 before
    // critical and defence.
    BigInteger damage =
        WithCriticalAndDefence(PercentOf(attacker.attack, attacker.speed + 100), criticalBonusPer, defPer);
    damage = WithAttribute(damage, NetDataUtil::GetVS(attacker.attribute, target.attribute), 0);

    const float multiplier = BuffMultiplier(attacker, target, 1, 0);
    return BigInteger::Max(multiplier > 0 ? Multiply(damage, multiplier) : kBlockedPvPDamage, 1);
}

}  // namespace asteron::DamageCalculator
