#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "core/schema/records/skills.h"

namespace asteron {

struct SkillData;

/// What skill descriptions are made of. An entry that the data lacks reads as zeros.
namespace SkillText {

/// The row's description with its placeholders still open.
std::string Template(const SkillData& skillData);

template <class... Args>
std::string Describe(const SkillData& skillData, const Args&... args) {
    return Format(Template(skillData), args...);
}

/// "5" for equal ends, else "5~10".
std::string Range(float valueMin, float valueMax);

/// The range of the stage action "attack".
std::string Attack(const S::SkillStruct& sStruct);

S::SkillActionStruct Action(const S::SkillStruct& sStruct, std::string_view key);
S::SkillPassiveStruct Passive(const S::SkillStruct& sStruct, std::string_view key);
S::SkillBuffStruct Buff(const std::vector<S::SkillBuffStruct>& buffs, std::string_view key);

/// A buff's value in percent.
float Percent(const S::SkillBuffStruct& buff);

/// Whole descriptions: a passive's chance and range, and the time, percent and stacks of a passive's buff.
std::string ChanceAndRange(const SkillData& skillData, const S::SkillPassiveStruct& passive);
std::string StackingBuff(const SkillData& skillData, const S::SkillPassiveStruct& passive, std::string_view buffKey);

/// A passive that is there but lists no buffs has nothing to describe.
bool LacksBuffs(const S::SkillPassiveStruct& passive);

}  // namespace SkillText
}  // namespace asteron
