/*
 * Fills a hero's skill gauge over time and casts the skill from it. SkillPointInit starts a
 * routine that feeds SetCurSp, which redraws the gauge and, with automatic skills on, presses the
 * button itself. A tap and an automatic cast thus both end in OnSkillButtonClick, which checks the
 * conditions and empties the gauge. SetBaseCharacter has to come before a cast; Dispose drops the
 * link again.
 */
#include "battle/presentation/character_ui_info.h"

#include <algorithm>

#include "battle/mode_controller.h"
#include "battle/presentation/skill_ready_manager.h"
#include "battle/team/hero_team.h"
#include "battle/units/base_character_info.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "skills/framework/base_buff.h"
#include "skills/framework/base_skill.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kStepsPerSecond = 50;
constexpr float kMinShadeAlpha = 0.5f;

bool IsSkillAuto() {
    return ModeController::Current() && ModeController::Current()->IsSkillAuto();
}

}  // namespace

DESCRIBE(CharacterUIInfo) {
    FIELDS(offImage, offBlackImage, onImage, gaugeImage, starImage, nameText, levelText, skillRemainTimeText,
           skillOnImage, baseBuffUIInfo);
    HANDLERS(OnSkillButtonClick);
}

CharacterUIInfo& CharacterUIInfo::SetBaseCharacter(const Ref<BaseCharacterInfo>& unit) {
    baseCharacterInfo = unit;
    return *this;
}

void CharacterUIInfo::SkillPointInit(float sps) {
    // At 5 points a second a step adds 0.1, so an empty gauge is full after 1000 steps.
    fixedDeltaSp = sps / kStepsPerSecond;
    RestartRoutine("CoRecoverySp", CoRecoverySp());
}

Routine CharacterUIInfo::CoRecoverySp() {
    while (true) {
        co_await NextFixedStep();
        SetCurSp(curSp + fixedDeltaSp);
    }
}

void CharacterUIInfo::SetCurSp(float sp) {
    curSp = sp;
    const float fill = std::clamp(sp / kMaxSp, 0.0f, 1.0f);
    gaugeImage->SetFillAmount(fill);
    // At 30 points the shade's alpha is 0.7; from 50 points on it stays at 0.5.
    offBlackImage->SetAlpha(std::max(1 - fill, kMinShadeAlpha));
    const bool isFull = fill == 1;
    onImage->SetActive(isFull);
    // OnSkillButtonClick sets the gauge to 0 and so re-enters this method once, without a second
    // cast. If it refuses, the gauge stays full and the next recovery step tries again.
    if (isFull && IsSkillAuto() && !ModeController::Current()->IsBattlePause()) {
        OnSkillButtonClick();
    }
}

void CharacterUIInfo::OnSkillButtonClick() {
    // With automatic skills, the ready hero with the lowest index goes first.
    if (!CanCast() || (IsSkillAuto() && IsEarlierHeroReady())) {
        return;
    }
    SkillReadyManager::instance->Show(baseCharacterInfo);
    SetCurSp(0);
    baseCharacterInfo->skill1->Cast();
    SoundManager::PlaySFX(SFXType::ef_skill_use);
}

bool CharacterUIInfo::CanCast() const {
    const Ref<ModeController> mode = ModeController::Current();
    const bool hasIdleSkill = baseCharacterInfo && baseCharacterInfo->skill1 && !baseCharacterInfo->skill1->isCasting;
    const bool isCutInFree = SkillReadyManager::instance && !SkillReadyManager::instance->isDirection;
    return hasIdleSkill && isCutInFree && (!mode || mode->IsFighting());
}

bool CharacterUIInfo::IsEarlierHeroReady() const {
    return std::ranges::any_of(HeroTeam::CurrentUnits(), [this](const Ref<BaseCharacterInfo>& hero) {
        return hero->index < baseCharacterInfo->index && hero->CheckSkillCastCondition();
    });
}

void CharacterUIInfo::Dispose() {
    baseCharacterInfo = nullptr;
    StopRoutine("CoRecoverySp");
    SetCurSp(0);
    skillOnImage->SetActive(false);
    skillRemainTimeText->SetActive(false);
    SetActive(false);
    for (const Ref<BuffUIInfo>& icon : baseBuffUIInfo->node->Parent()->GetComponentsInChildren<BuffUIInfo>()) {
        // The template is inactive and is passed over, so it stays for the next hero.
        if (icon->node->IsActiveSelf()) {
            icon->node->DestroyImmediate();
        }
    }
}

}  // namespace asteron
