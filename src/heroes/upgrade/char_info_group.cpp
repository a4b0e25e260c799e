/*
 * Fills the panel that shows who the selected hero is. An owned hero and a family not yet owned
 * take different entry points, but both pass through ShowRow, which draws everything that depends
 * on the character row alone; level and power are then written separately, because they differ
 * between the two cases. ShowRow also hands each skill icon its slot number and lights it by
 * grade. Each icon keeps the skill row it found, and its tooltip is built from that row on a
 * click.
 */
#include "heroes/upgrade/char_info_group.h"

#include "base/format.h"
#include "base/strings.h"
#include "core/rules/display_texts.h"
#include "core/rules/final_stats.h"
#include "core/rules/hero_family.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/hero_screens.h"
#include "skills/views/skill_views.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/tooltips/tool_tip_manager.h"

namespace asteron {
namespace {

constexpr int kSkillSlots = 3;
constexpr std::string_view kLevelFormat = "레벨{0}/{1}";

}  // namespace

DESCRIBE(GradeUIInfo) {
    FIELDS(activeImg, inActiveImg, goPrefab);
    HANDLERS(OnToolTipBtnClick);
}

// The skills are read from the family's row that has a third skill, not from data itself, so a
// hero of low grade still shows the icons of skills it has yet to gain. "-1" in skill_c marks a
// row without a third skill.
void GradeUIInfo::Apply(int index, const Row<CharacterData>& data) {
    const std::string family = FamilyOf(data->anim_controller_name);
    const auto complete = FindRowIf<CharacterData>([&](const CharacterData& row) {
        return row.skill_c != "-1" && IsSameFamilyKey(FamilyOf(row.anim_controller_name), family);
    });
    // The bound has to be tested before the array of three is indexed below. On this return the
    // icon keeps the sprites and the skill of the previous hero.
    if (!complete || index >= kSkillSlots) {
        return;
    }
    skillData = FindRow<SkillData>(std::array{complete->skill_a, complete->skill_b, complete->skill_c}[index]);
    // A skill id without a row gives an empty sprite, and the click then opens no tooltip.
    const Sprite icon = skillData ? CommonUtil::GetSprite(skillData->icon_name, E::AtlasType::SkillUI) : Sprite();
    activeImg->SetSprite(icon);
    inActiveImg->SetSprite(icon);
}

void GradeUIInfo::Active(bool isOn) {
    activeImg->SetActive(isOn);
    inActiveImg->SetActive(!isOn);
    inActiveImg->SetColor(ContentsColor::BUTTON_DISENABLE_X);
}

// The callback runs first and does not depend on a skill being present; only the tooltip does.
void GradeUIInfo::OnToolTipBtnClick() {
    if (onToolTipBtnClick) {
        onToolTipBtnClick();
    }
    if (skillData) {
        const auto content = goPrefab.Instantiate<SkillToolTipUI>();
        content->Init();
        content->Apply(skillData);
        ToolTipManager::Active(node, content->node);
    }
}

DESCRIBE(UpgradeCharTabView::CharInfoGroup) {
    FIELDS(selCharLvText, selCharNameText, selCharFinalPower, selCharEffectText, selCharAttributeText, selCharGradeImg,
           selCharAttributeImg, selCharAttributeBgImg, selCharHeadImg, gradeUIInfoList);
}

void UpgradeCharTabView::CharInfoGroup::Apply(const Row<PlayerCharacterData>& hero) {
    const Row<CharacterData> row = CommonUtil::GetCharacterData(hero);
    ShowRow(row);
    // The maximum belongs to the current grade's row, so a hero can leave the MAX label again
    // after a grade-up.
    selCharLvText->SetText(hero->level == row->max_lv ? "레벨MAX" : Format(kLevelFormat, hero->level, row->max_lv));
    const BigInteger power = CommonUtil::GetFinalPower(hero, Upgrade::Utility::BattlePresetNum());
    SetTextFinalPower(ExtensionContainer::ToShortString(power), CommonUtil::GetCharLevelAttackBonus(hero));
}

void UpgradeCharTabView::CharInfoGroup::RefreshForUnLock(const Row<CharacterData>& row) {
    // A null row leaves the panel as it was.
    if (row) {
        ShowRow(row);
        // There is no owned hero to read here, so the level is shown as 1, the power is the row's
        // base power and the hold bonus is 0.
        selCharLvText->SetText(Format(kLevelFormat, 1, row->max_lv));
        SetTextFinalPower(ToString(Upgrade::Utility::GetBasePower(row), "N0"), 0);
    }
}

void UpgradeCharTabView::CharInfoGroup::ShowRow(const Row<CharacterData>& row) {
    selCharAttributeBgImg->SetSprite(CommonUtil::GetCircleAttributeBg(row));
    selCharHeadImg->SetSprite(CommonUtil::GetCircleIcon(row));
    selCharAttributeText->SetText(CommonUtil::GetTextAttribute(row->attribute));
    selCharNameText->SetText(ToText(row->name_text_id));
    selCharGradeImg->SetSprite(CommonUtil::GetSpriteStarIcon(row));
    selCharAttributeImg->SetSprite(CommonUtil::GetAttributeIcon(row));
    for (int slot = 0; const Ref<GradeUIInfo>& icon : gradeUIInfoList) {
        icon->Apply(slot, row);
        // Slots count from 0 and grades from 1: grade 2 lights slots 0 and 1 and leaves slot 2
        // dark. The increment sits in this last use, after Apply has taken the same slot.
        icon->Active(slot++ < row->grade);
    }
}

void UpgradeCharTabView::CharInfoGroup::SetTextFinalPower(const std::string& power, float holdBonus) {
    selCharFinalPower->SetText("전투력 " + power);
    selCharEffectText->SetText(HoldEffectText(holdBonus));
}

}  // namespace asteron
