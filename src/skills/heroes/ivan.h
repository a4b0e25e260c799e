#pragma once

#include "skills/patterns/hero_skill.h"

namespace asteron {

/// Ivan's attacks may open a portal behind the enemies, and whoever stands before it carries the skill's buffs.
class IvanPortal : public HeroSkill {
public:
    using BaseSkill::CastBuff;

    /// Seconds that a portal stays open after the last attack that won its roll.
    static constexpr float BUFF_ACTIVE_TIME = 10;

    /// Puts the buffs on the current enemy. The enemy side calls it for one that enters while the portal is open.
    void CastBuff();

    void TriggerCheck(std::string_view trigger) override;
    void RemoveObjects() override;
    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override;

    /// 0 while the portal is closed.
    float remainBuffTime = 0;

private:
    void OpenPortal();
    Routine CoOpenPortal();
};

}  // namespace asteron
