/*
 * Finds entries of a skill's data by key and fills the numbers into its description text. The
 * lookups return copies and fall back to an empty entry, so the text builders on top of them need
 * no null checks.
 */
#include "skills/patterns/skill_text.h"

#include <algorithm>

#include "core/rules/small_helpers.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"

namespace asteron::SkillText {
namespace {

template <class Entry>
Entry First(const std::vector<Entry>& entries, std::string_view key) {
    // With duplicate keys the first entry wins.
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found != entries.end() ? *found : Entry{};
}

}  // namespace

std::string Template(const SkillData& skillData) {
    return ToText(skillData.desc_text_id);
}

std::string Range(float valueMin, float valueMax) {
    // Equal ends use only the first placeholder, and the second value is then ignored.
    return Format(ExtensionContainer::IsEquals(valueMin, valueMax) ? "{0}" : "{0}~{1}", valueMin, valueMax);
}

std::string Attack(const S::SkillStruct& sStruct) {
    const S::SkillActionStruct attack = Action(sStruct, "attack");
    return Range(attack.value_min, attack.value_max);
}

S::SkillActionStruct Action(const S::SkillStruct& sStruct, std::string_view key) {
    return First(sStruct.stage_skill_actions, key);
}

S::SkillPassiveStruct Passive(const S::SkillStruct& sStruct, std::string_view key) {
    return First(sStruct.stage_passives, key);
}

S::SkillBuffStruct Buff(const std::vector<S::SkillBuffStruct>& buffs, std::string_view key) {
    return First(buffs, key);
}

float Percent(const S::SkillBuffStruct& buff) {
    // A stored value of 0.15 reads as 15.
    return buff.buff_value * 100;
}

std::string ChanceAndRange(const SkillData& skillData, const S::SkillPassiveStruct& passive) {
    return Describe(skillData, passive.per, Range(passive.value_min, passive.value_max));
}

// The template's placeholders are filled in this order: time, percent, stacks. A key that the
// passive's buffs lack gives zeros, not an empty text.
std::string StackingBuff(const SkillData& skillData, const S::SkillPassiveStruct& passive, std::string_view buffKey) {
    const S::SkillBuffStruct buff = Buff(passive.buffs, buffKey);
    return LacksBuffs(passive) ? "" : Describe(skillData, buff.act_time, Percent(buff), buff.overlap);
}

bool LacksBuffs(const S::SkillPassiveStruct& passive) {
    // The key tells a real passive from the empty one that a failed lookup returns. So a missing
    // passive is still described, with zeros, and only a real one without buffs yields the empty
    // text.
    return !passive.key.empty() && passive.buffs.empty();
}

}  // namespace asteron::SkillText
