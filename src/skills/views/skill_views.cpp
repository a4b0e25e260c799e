/*
 * Fills the skill tooltip and the rows of the skill list. Both take the name from the text table
 * and the description from a skill object created for the row, so the wording comes from the
 * skill's own code. A list row then also gets its icon and shows its locked and new states.
 */
#include "skills/views/skill_views.h"

#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_factory.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr float kPulseAlpha = 0.5f;
constexpr float kPulseSeconds = 0.5f;

// The skill object lives only for this call, to supply the text. A row for which the factory makes
// no skill gets an empty description.
std::string DescriptionOf(const SkillData& skillData) {
    const std::shared_ptr<BaseSkill> skill = SkillFactory::CreateFromRow(skillData.id);
    return skill ? skill->GetSkillDescText(skillData, skill->skillStruct) : std::string();
}

}  // namespace

DESCRIBE(SkillToolTipUI) {
    FIELDS(skillNameText, skillDescText);
    HANDLERS(OnStageSkillClick, OnPvPSkillClick);
}

void SkillToolTipUI::Apply(const Row<SkillData>& skillData) {
    // Without a row the earlier texts stay as they are.
    if (skillData) {
        skillNameText->SetText(ToText(skillData->name_text_id));
        skillDescText->SetText(DescriptionOf(*skillData));
    }
}

void SkillToolTipUI::OnPvPSkillClick() {
    SimpleNoti::Show("개발중 입니다..");
}

DESCRIBE(SkillUnit) {
    FIELDS(skillIconImg, skillGradeText, skillNameText, skillDescText, unLockLvText, goLock, goNew);
    OPTIONAL_FIELDS(newBgImg);
}

void SkillUnit::Apply(const Row<SkillData>& skillData, bool isLock, bool isNew, bool isInfo, int lv) {
    if (skillData) {
        skillNameText->SetText(ToText(skillData->name_text_id));
        skillDescText->SetText(DescriptionOf(*skillData));
    } else {
        // These are text ids, not rows of the skill table. Only this branch writes the unlock
        // level; with a skill that text is left untouched.
        skillNameText->SetText(ToText("name_char_super_skill"));
        skillDescText->SetText(ToText("desc_char_super_skill"));
        unLockLvText->SetText(Format("Lv.{0}", lv));
    }
    skillIconImg->SetSprite(
        AtlasContainer::GetSprite(E::AtlasType::SkillUI, skillData ? skillData->icon_name : "icon_char_super_skill"));
    ShowState(isLock, isNew, isInfo);
}

void SkillUnit::ShowState(bool isLock, bool isNew, bool isInfo) {
    skillGradeText->SetColor(isNew ? ContentsColor::YELLOW : ContentsColor::HERO_PURPLE);
    skillIconImg->SetColor(isLock ? ContentsColor::BUTTON_DISENABLE : ContentsColor::BUTTON_ENABLE);
    goLock->SetActive(isLock);
    for (const Ref<Node>& mark : goNew) {
        mark->SetActive(isNew);
    }
    // The background is an optional field, so a layout may lack it; what follows concerns only the
    // pulse.
    if (!newBgImg) {
        return;
    }
    // An earlier pulse runs forever and would go on changing the alpha, so it is stopped before
    // the alpha is reset. Otherwise a row that is filled again could keep pulsing when it is no
    // longer new.
    Tween::KillAll(newBgImg);
    newBgImg->SetAlpha(1);
    if (isNew && !isInfo) {
        Tween::Fade(newBgImg, kPulseAlpha, kPulseSeconds).SetLoops(Tween::kForever);
    }
}

}  // namespace asteron
