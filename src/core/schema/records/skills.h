/*
 * Describes a skill as nested plain records. SkillStruct is the root: it holds actions and buffs
 * in separate lists for stages and for PvP, and passives that carry buffs of their own.
 * SkillBuffStruct is also the element type of a PvP fighter's buffList in pvp.h, so a change to it
 * reaches the fight state too.
 */
#pragma once

#include <string>
#include <vector>

#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron::S {

/// One action of a skill.
struct SkillActionStruct {
    std::string key;
    float value_min = 0;
    float value_max = 0;
    int count = 0;
    float extra_value1 = 0;
};
// A field missing from this list is not seen by code that walks the described members, so a new
// field has to be added in both places.
ASTERON_FIELDS(SkillActionStruct, key, value_min, value_max, count, extra_value1)

/// A buff that a skill applies; `script` selects its behaviour.
struct SkillBuffStruct {
    std::string key;
    std::string script;
    // The empty braces set the enum to its zero value; without them an unset field would be
    // indeterminate.
    E::BuffType type{};
    E::Target target{};
    float act_time = 0;
    int act_turn = 0;
    float buff_value = 0;
    int overlap = 0;
};
ASTERON_FIELDS(SkillBuffStruct, key, script, type, target, act_time, act_turn, buff_value, overlap)

/// One passive of a skill.
struct SkillPassiveStruct {
    E::PassiveType passive_type{};
    std::string key;
    std::string trigger;
    float per = 0;
    float value_min = 0;
    float value_max = 0;
    // Held by value, which is why SkillBuffStruct has to be defined above this type.
    std::vector<SkillBuffStruct> buffs;
    E::StatType passive_stat_type{};
    E::Target passive_target{};
    float passive_value = 0;
};
ASTERON_FIELDS(SkillPassiveStruct, passive_type, key, trigger, per, value_min, value_max, buffs, passive_stat_type,
               passive_target, passive_value)

/// What `SkillData::skill_json` holds; `key` selects the skill's behaviour.
struct SkillStruct {
    std::string key;
    float act_time = 0;
    std::vector<SkillActionStruct> stage_skill_actions;
    std::vector<SkillActionStruct> pvp_skill_actions;
    std::vector<SkillBuffStruct> stage_buffs;
    std::vector<SkillBuffStruct> pvp_buffs;
    // Passives exist for stages only; there is no PvP list beside this one, unlike for actions and
    // buffs.
    std::vector<SkillPassiveStruct> stage_passives;
};
ASTERON_FIELDS(SkillStruct, key, act_time, stage_skill_actions, pvp_skill_actions, stage_buffs, pvp_buffs,
               stage_passives)

}  // namespace asteron::S
