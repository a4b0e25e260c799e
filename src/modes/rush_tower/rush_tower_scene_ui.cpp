#include "modes/rush_tower/rush_tower_scene_ui.h"

#include "base/format.h"
#include "battle/presentation/camera_manager.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr Vector3 kClimbStart{0, 0, 10};
constexpr float kClimbEndY = -18.5f;
/// A wide screen scales the background up, and so has further to go.
constexpr float kWideScale = 3;
constexpr float kWideClimbEndY = -21.5f;
constexpr float kClimbSeconds = 2;
constexpr float kPanelDelay = 0.4f;

}  // namespace

DESCRIBE(RushTowerSceneUI) {
    FIELDS(stageBackgroundTr);
}

void RushTowerSceneUI::Awake() {
    SoloSceneUI::Awake();
    instance = this;
}

void RushTowerSceneUI::MoveTweenStage(Action callback) {
    const float shapeScale = CameraManager::GetBackgroundScale();
    const float endY = shapeScale >= kWideScale ? kWideClimbEndY : kClimbEndY;
    // A screen narrower than 16:9 shows more of the world and scales the background up to fill it, so the climb to the
    // hall is as much longer.
    const float stretch = stageBackgroundTr->Parent()->Scale().y / shapeScale;
    stageBackgroundTr->SetPosition(kClimbStart);
    Tween::MoveY(stageBackgroundTr, endY * stretch, kClimbSeconds)
        .SetEase(Ease::InOutCubic)
        .OnComplete([this, callback = std::move(callback)] { StartRoutine(CoMoveTweenStage(callback, kPanelDelay)); });
}

void RushTowerSceneUI::ShowTime(float seconds) {
    timerText->SetText(ToString(seconds, "N2"));
}

}  // namespace asteron
