/*
 * Looks up skill actions by key and turns their percentage ranges into rolled values and scaled
 * damage. The `ApplyAttackBonus` overloads differ in where the range comes from and share one
 * scaling rule.
 */
#include "skills/framework/skill_extension.h"

#include <algorithm>

#include "core/rules/fixed_point.h"
#include "core/rules/small_helpers.h"

namespace asteron::SkillExtension {
namespace {

// A hit of 200 with a range of 150 to 150 and a bonus of 30 becomes 200 * 1.8 = 360; a hit of 3 at
// 10 percent would be 0.3 and is raised to 1. Zero returns before the roll, so it draws no random
// number.
BigInteger Scale(const BigInteger& damage, float valueMin, float valueMax, float bonusPer = 0) {
    if (damage.IsZero()) {
        return damage;
    }
    return BigInteger::Max(CommonUtil::Multiply(damage, (RollValue(valueMin, valueMax) + bonusPer) * 0.01f), 1);
}

}  // namespace

const S::SkillActionStruct* FindAction(const std::vector<S::SkillActionStruct>& actionList, std::string_view key) {
    // The result points into the caller's list, so it is valid only while that list lives
    // unchanged.
    const auto found = std::ranges::find(actionList, key, &S::SkillActionStruct::key);
    return found != actionList.end() ? &*found : nullptr;
}

float RollValue(float valueMin, float valueMax) {
    return ExtensionContainer::IsEquals(valueMin, valueMax) ? valueMin : Random::Range(valueMin, valueMax);
}

int RollWholePercent(const S::SkillActionStruct& action) {
    using ExtensionContainer::ToInt;
    if (ExtensionContainer::IsEquals(action.value_min, action.value_max)) {
        return ToInt(action.value_min);
    }
    // The whole-number `Range` leaves out its upper end, hence the + 1: 10 to 15 is drawn as
    // `Range(10, 16)`.
    return Random::Range(ToInt(action.value_min), ToInt(action.value_max) + 1);
}

BigInteger ApplyAttackBonus(const BigInteger& damage, const std::vector<S::SkillActionStruct>& actionList,
                            float attackBonusPer) {
    if (const S::SkillActionStruct* action = FindAction(actionList, "attack")) {
        return Scale(damage, action->value_min, action->value_max, attackBonusPer);
    }
    // With no "attack" action, `attackBonusPer` has no effect either.
    return damage.IsZero() ? damage : BigInteger::Max(damage, 1);
}

BigInteger ApplyAttackBonus(const BigInteger& damage, const S::SkillActionStruct& attackAction) {
    return Scale(damage, attackAction.value_min, attackAction.value_max);
}

BigInteger ApplyAttackBonus(const BigInteger& damage, const S::SkillPassiveStruct& passive) {
    return Scale(damage, passive.value_min, passive.value_max);
}

}  // namespace asteron::SkillExtension
