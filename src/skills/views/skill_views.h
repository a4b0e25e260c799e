#pragma once

#include <vector>

#include "core/store/row.h"
#include "ui/tooltips/tool_tip_ui.h"

namespace asteron {

class Image;
class Text;
struct SkillData;

/// A skill's name and description in a tooltip, `Prefabs/ToolTip/SkillToolTip`.
class SkillToolTipUI : public BaseToolTipUI {
    COMPONENT(SkillToolTipUI, Component);

public:
    void Init() override {}
    void Apply(const Row<SkillData>& skillData);

    void OnStageSkillClick() {}
    void OnPvPSkillClick();

private:
    Ref<Text> skillNameText;
    Ref<Text> skillDescText;
};

/// A row of a hero's list of skills, `Widgets/SkillRow`.
class SkillUnit : public Component {
    COMPONENT(SkillUnit, Component);

public:
    /// Without a skill it shows the hero's super skill, which opens at level `lv`. A new skill pulses, unless the list
    /// is only there to inform.
    void Apply(const Row<SkillData>& skillData, bool isLock, bool isNew, bool isInfo, int lv);

private:
    void ShowState(bool isLock, bool isNew, bool isInfo);

    Ref<Image> skillIconImg;
    Ref<Image> newBgImg;
    Ref<Text> skillGradeText;
    Ref<Text> skillNameText;
    Ref<Text> skillDescText;
    Ref<Text> unLockLvText;
    Ref<Node> goLock;
    std::vector<Ref<Node>> goNew;
};

}  // namespace asteron
