/*
 * Keeps a table from class names to creating functions and builds skills from it. `CreateFromRow`
 * reads the row's JSON, lets its key choose the class, and then fills in the skill.
 */
#include "skills/framework/skill_factory.h"

#include <map>

#include "core/schema/json_convert.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/layout/component_type.h"

namespace asteron::SkillFactory {
namespace {

// Registrations run while static objects of other source files are initialised, in no fixed order;
// a static inside a function exists from its first use, whichever comes first.
auto& Classes() {
    static std::map<std::string, std::shared_ptr<BaseSkill> (*)(), std::less<>> classes;
    return classes;
}

}  // namespace

bool Register(std::string className, std::shared_ptr<BaseSkill> (*create)()) {
    // `emplace` keeps an existing entry, so a second class of the same name is not taken and gives
    // false.
    return Classes().emplace(std::move(className), create).second;
}

std::shared_ptr<BaseSkill> Create(std::string_view className) {
    if (const auto found = Classes().find(className); found != Classes().end()) {
        return found->second();
    }
    return ComponentType::Find(className) != nullptr ? nullptr : std::make_shared<BaseSkill>();
}

std::shared_ptr<BaseSkill> CreateFromRow(const std::string& skillId, const Ref<BaseCharacterInfo>& unit) {
    const Row<SkillData> row = FindRow<SkillData>(skillId);
    if (!row || row->skill_json.empty()) {
        return nullptr;
    }
    auto data = FromJsonText<S::SkillStruct>(row->skill_json);
    // The key is read here, before `data` is moved into the skill.
    std::shared_ptr<BaseSkill> skill = Create(data.key);
    if (skill) {
        skill->SetSkillId(skillId).SetSkillStruct(std::move(data)).SetAttacker(unit);
    }
    return skill;
}

}  // namespace asteron::SkillFactory
