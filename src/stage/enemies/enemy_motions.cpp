/*
 * Moves an enemy's nodes with tweens as it enters and as it dies, and calls back when the motion
 * is over. Both entries bring the body to rest at local zero. FlyOff hangs the body under the
 * pivot and throws the pivot along a randomly picked path.
 */
#include "stage/enemies/enemy_motions.h"

#include <array>

#include "base/random.h"
#include "battle/presentation/camera_manager.h"
#include "engine/tween/tween.h"

namespace asteron::EnemyMotions {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 0.2f;
constexpr float kLandingDipY = -0.3f;
constexpr float kLandingDipSeconds = 0.02f;
constexpr float kLandingBounceY = 0.1f;
constexpr float kLandingBounceSeconds = 0.05f;

struct DeathMotion {
    float turn;
    float turnSeconds;
    Vector3 to;
    float seconds;
    /// It swells as if it flew at the player, and jolts the camera.
    bool hitsScreen;
};

constexpr std::array kDeathMotions{
    DeathMotion{-90, 0.1f, {20, 5.8f}, 0.15f, false},
    DeathMotion{-20, 0.1f, {5, 0}, 0.15f, true},
    DeathMotion{90, 0.2f, {20, 10}, 0.3f, false},
};
constexpr float kScreenHitScale = 3;

}  // namespace

void SlideIn(const Ref<Node>& body, float fromX, Action onArrival) {
    body->SetLocalPosition({fromX, 0});
    Tween::LocalMoveX(body, 0, kSlideSeconds).OnComplete(std::move(onArrival));
}

// The jump and the three settling moves take 0.2 + 0.02 + 0.05 + 0.05 = 0.32 s, and onArrival
// waits for all four.
void JumpIn(const Ref<Node>& body, Action onArrival) {
    body->SetLocalPosition({kOffStageX, 0});
    Tween::Sequence(body)
        .Append(Tween::LocalJump(body, {}, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::OutSine))
        .Append(Tween::LocalMoveY(body, kLandingDipY, kLandingDipSeconds))
        .Append(Tween::LocalMoveY(body, kLandingBounceY, kLandingBounceSeconds))
        .Append(Tween::LocalMoveY(body, 0, kLandingBounceSeconds))
        .OnComplete(std::move(onArrival));
}

void FlyOff(const Ref<Node>& body, const Ref<Node>& pivot, bool mayGrow, Action onGone) {
    body->SetScale(1);
    body->SetLocalX(0);
    // With the body under it, turning, scaling and moving the pivot carries the body along.
    body->SetParentInPlace(pivot);

    const DeathMotion motion = Random::Pick(kDeathMotions);
    Tween::Rotate(pivot, pivot->Rotation() + motion.turn, motion.turnSeconds);
    // mayGrow holds back the swelling alone; the camera still shakes when this path ends.
    if (motion.hitsScreen && mayGrow) {
        Tween::Scale(pivot, kScreenHitScale, motion.seconds);
    }
    // The motion is captured by value because the callback runs after this function has returned.
    Tween::LocalMove(pivot, motion.to, motion.seconds).OnComplete([motion, onGone = std::move(onGone)] {
        if (motion.hitsScreen && CameraManager::instance) {
            CameraManager::instance->HardShake();
        }
        onGone();
    });
}

}  // namespace asteron::EnemyMotions
