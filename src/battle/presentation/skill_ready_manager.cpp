/*
 * Plays the cut-in that opens a skill. Show starts a routine that sets the hero's picture, zooms
 * the camera in and slides the panel into view, then reverses both. Meanwhile isDirection is true,
 * which CharacterUIInfo reads to hold back other casts.
 */
#include "battle/presentation/skill_ready_manager.h"

#include "battle/presentation/camera_manager.h"
#include "battle/units/base_character_info.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

constexpr float kShownX = 495;
constexpr float kHiddenX = -495;
constexpr float kSlideSeconds = 0.3f;
constexpr float kShownSeconds = 0.5f;

}  // namespace

DESCRIBE(SkillReadyManager) {
    FIELDS(readyImage, readyRectTr);
}

void SkillReadyManager::Awake() {
    instance = this;
}

void SkillReadyManager::Show(const Ref<BaseCharacterInfo>& baseCharacterInfo) {
    StartRoutine(CoSkillReady(baseCharacterInfo));
}

Routine SkillReadyManager::CoSkillReady(Ref<BaseCharacterInfo> unit) {
    readyImage->SetSprite(CommonUtil::GetSpriteSkillHead(GetRow<CharacterData>(unit->id)));
    CameraManager::instance->ZoomIn(unit->node->Position());
    isDirection = true;
    readyRectTr->SetActive(true);
    Tween::AnchoredX(readyRectTr, kShownX, kSlideSeconds).SetUnscaled();
    // The slide takes 0.3 of these 0.5 seconds, so the panel rests for 0.2.
    co_await RealSeconds(kShownSeconds);

    CameraManager::instance->ZoomOut();
    Tween::AnchoredX(readyRectTr, kHiddenX, kSlideSeconds).OnComplete([this] {
        readyRectTr->SetActive(false);
        // Cleared after the slide out, so the next hero waits until the panel is hidden.
        isDirection = false;
    });
}

}  // namespace asteron
