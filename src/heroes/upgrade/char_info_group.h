#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/prefab.h"
#include "heroes/upgrade/upgrade_char_tab_view.h"

namespace asteron {

struct SkillData;

/// The icon of one of a hero's three skills, lit from the grade that brings the skill.
class GradeUIInfo : public Component {
    COMPONENT(GradeUIInfo, Component);

public:
    /// Shows the family's skill of slot `index`, whether or not `data` has reached it.
    void Apply(int index, const Row<CharacterData>& data);
    void Active(bool isOn);
    void OnToolTipBtnClick();

    Action onToolTipBtnClick;

private:
    Ref<Image> activeImg;
    Ref<Image> inActiveImg;
    Prefab goPrefab;
    Row<SkillData> skillData;
};

/// Who the selected hero is: name, level, grade, attribute, power and skills.
class UpgradeCharTabView::CharInfoGroup : public Component {
    COMPONENT(CharInfoGroup, Component);

public:
    void Apply(const Row<PlayerCharacterData>& hero);

    /// For a family that the player does not own.
    void RefreshForUnLock(const Row<CharacterData>& row);

private:
    void ShowRow(const Row<CharacterData>& row);
    void SetTextFinalPower(const std::string& power, float holdBonus);

    Ref<Text> selCharLvText;
    Ref<Text> selCharNameText;
    Ref<Text> selCharFinalPower;
    Ref<Text> selCharEffectText;
    Ref<Text> selCharAttributeText;
    Ref<Image> selCharGradeImg;
    Ref<Image> selCharAttributeImg;
    Ref<Image> selCharAttributeBgImg;
    Ref<Image> selCharHeadImg;
    std::vector<Ref<GradeUIInfo>> gradeUIInfoList;
};

}  // namespace asteron
