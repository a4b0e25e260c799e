#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skills/framework/base_skill.h"

/// Lets skill data name a class. It stands in the class's source file: `REGISTER_SKILL(SuBakDo);`
#define REGISTER_SKILL(Class)                                 \
    [[maybe_unused]] static const bool kIsRegistered##Class = \
        SkillFactory::Register(#Class, []() -> std::shared_ptr<BaseSkill> { return std::make_shared<Class>(); })

namespace asteron::SkillFactory {

bool Register(std::string className, std::shared_ptr<BaseSkill> (*create)());

/// A plain `BaseSkill` for an unknown name; null for the name of a component, such as a buff.
std::shared_ptr<BaseSkill> Create(std::string_view className);

/// The skill of a `SkillData` id with its id, its data and its unit set; `Init` is left to the caller. Null for "-1", a
/// missing row and a row without data.
std::shared_ptr<BaseSkill> CreateFromRow(const std::string& skillId, const Ref<BaseCharacterInfo>& unit = {});

}  // namespace asteron::SkillFactory
