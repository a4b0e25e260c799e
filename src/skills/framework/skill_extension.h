#pragma once

#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/records/skills.h"

namespace asteron::SkillExtension {

/// The first action of that key, or null.
const S::SkillActionStruct* FindAction(const std::vector<S::SkillActionStruct>& actionList, std::string_view key);

/// A random value of the range; equal ends draw no random number.
float RollValue(float valueMin, float valueMax);

/// A whole percentage of the action's range, both ends included.
int RollWholePercent(const S::SkillActionStruct& action);

/// These scale a hit by a percentage from the data's range. 0 stays 0, and anything else is at least 1.
/// The first takes the list's "attack" action, with `attackBonusPer` added, and leaves the hit as it is without one.
BigInteger ApplyAttackBonus(const BigInteger& damage, const std::vector<S::SkillActionStruct>& actionList,
                            float attackBonusPer = 0);
BigInteger ApplyAttackBonus(const BigInteger& damage, const S::SkillActionStruct& attackAction);
BigInteger ApplyAttackBonus(const BigInteger& damage, const S::SkillPassiveStruct& passive);

}  // namespace asteron::SkillExtension
