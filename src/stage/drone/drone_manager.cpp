/*
 * Flies the supply drone across the HUD. SpawnDrone reaches the scene's view through the static
 * instance that Awake sets, and DroneUIInfo::Init then runs three things at once: a sequence for
 * x, one for y and a routine that flips the sprites. The flight ends when the y sequence
 * completes, or when a tap hides the drone and opens the reward box.
 */
#include "stage/drone/drone_manager.h"

#include "base/prefs.h"
#include "base/runs.h"
#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "stage/drone/drone_reward.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr float kFrameSeconds = 0.01f;

// The flight, from the top centre of the screen. Both axes take 31.5 s.
constexpr Vector2 kEntry{-500, 120};
constexpr Vector2 kExit{500, 120};
constexpr float kApproachSeconds = 2;
constexpr float kSwayX = 100;
constexpr int kSwayLegs = 11;
constexpr float kSwaySeconds = 2.5f;
constexpr float kHoverLowY = -290;
constexpr float kHoverHighY = -270;
constexpr int kHoverLegs = 22;
// 2 + 22 * 1.25 + 2 matches the 2 + 11 * 2.5 + 2 of the sway. Only the y sequence hides the drone,
// so a change to one axis needs the same total on the other.
constexpr float kHoverSeconds = 1.25f;

}  // namespace

DESCRIBE(DroneUIInfo) {
    FIELDS(droneImage);
    PROPERTIES(spriteList);
    HANDLERS(OnGetRewardClick);
}

void DroneUIInfo::Init() {
    // An earlier flight's completion would otherwise hide the drone in the middle of the new one.
    Tween::KillAll(node);
    node->SetAnchoredPosition(kEntry);
    SetActive(true);
    RestartRoutine("CoAnimation", CoAnimation());

    Tween::Sequence(node)
        .Append(Tween::AnchoredX(node, kSwayX, kApproachSeconds))
        .Append(
            Tween::AnchoredX(node, -kSwayX, kSwaySeconds).SetEase(Ease::InOutQuad).SetLoops(kSwayLegs, LoopType::Yoyo))
        .Append(Tween::AnchoredX(node, kExit.x, kApproachSeconds).SetEase(Ease::InQuad))
        .SetUnscaled();
    Tween::Sequence(node)
        .Append(Tween::AnchoredY(node, kHoverLowY, kApproachSeconds).SetEase(Ease::OutBack))
        .Append(Tween::AnchoredY(node, kHoverHighY, kHoverSeconds)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(kHoverLegs, LoopType::Yoyo))
        .Append(Tween::AnchoredY(node, kExit.y, kApproachSeconds).SetEase(Ease::InBack))
        .SetUnscaled()
        .OnComplete([this] { SetActive(false); });
}

Routine DroneUIInfo::CoAnimation() {
    // Wraps after the last sprite and runs until stopped. spriteList needs at least one entry, or
    // at() throws.
    for (size_t frame = 0;; frame = (frame + 1) % spriteList.size()) {
        droneImage->SetSprite(spriteList.at(frame));
        co_await Seconds(kFrameSeconds);
    }
}

void DroneUIInfo::OnGetRewardClick() {
    SetActive(false);
    OpenDroneReward();
}

DESCRIBE(DroneManager) {
    FIELDS(droneUIInfo);
}

void DroneManager::Init() {
    // Only the exact text "on" counts as enabled, and a missing value defaults to it.
    isDroneSpawnNoti = Prefs::GetString("droneSpawnNotiOnOff", "on") == "on";
}

void DroneManager::SpawnDrone() {
    if (!instance) {
        return;
    }
    if (isDroneSpawnNoti && PopupContainer::GetActivatedPopup()) {
        SimpleNoti::Show("드론이 등장하였습니다.");
    }
    instance->droneUIInfo->Init();
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(DroneManager::isDroneSpawnNoti);

}  // namespace

}  // namespace asteron
