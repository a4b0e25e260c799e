/*
 * Runs one small enemy from its entrance to its exit. Init resets the look and plays one of two
 * entrances, and on arrival CoCheckAnimState starts, which strikes a pose each term until a roll
 * ends it. The sprite then flies off, the component is deactivated, and OnDisable returns the node
 * to the pool. Since nodes are used again, Init has to undo whatever the last life left behind.
 */
#include "modes/deal_rank/deal_rank_tween_enemy_info.h"

#include "base/random.h"
#include "battle/mode_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "stage/enemies/enemy_motions.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr float kMinTerm = 0.3f;
constexpr float kMaxTerm = 0.5f;
constexpr float kDeathPercent = 20;
constexpr float kAttackSeconds = 0.1f;
constexpr const char* kAttackPose = "CoAttackPose";

}  // namespace

DESCRIBE(DealRankTweenEnemyInfo) {
    FIELDS(animator, spriteTr, rotateParentTr, shadowObj, smokeParticle);
}

void DealRankTweenEnemyInfo::Init(const std::string& controllerName, int posIndex) {
    ResetLook();
    node->SetPosition(defaultPosArray.at(posIndex));
    shadowObj->SetActive(false);
    SetActive(true);
    animator->SetController(&AnimatorController::Load("Animations/Enemy/" + controllerName + "/Controller"));
    animator->Play("Idle");

    const Action onArrival = [this] {
        shadowObj->SetActive(true);
        StartRoutine(CoCheckAnimState());
    };
    if (Random::Range(0, 2) == 0) {
        EnemyMotions::JumpIn(spriteTr, onArrival);
    } else {
        smokeParticle->SetActive(true);
        EnemyMotions::SlideIn(spriteTr, EnemyMotions::kOffStageX, onArrival);
    }
}

// The term runs on through the attack pose, so each one acts once a term.
Routine DealRankTweenEnemyInfo::CoCheckAnimState() {
    // Drawn once per life, so enemies that arrive together soon fall out of step.
    const float term = Random::Range(kMinTerm, kMaxTerm);
    while (true) {
        co_await Fixed::WaitForSeconds(term);
        // A halted fight ends the routine without a death: the enemy stays where it is and
        // dieAction is not called.
        if (ModeController::IsHalted()) {
            co_return;
        }
        // One roll in five ends it, which makes five terms on average, or about 2 seconds at a
        // term of 0.4.
        if (Random::Range(0.0f, 100.0f) < kDeathPercent) {
            break;
        }
        RestartRoutine(kAttackPose, CoAttackPose());
    }
    DieDirection();
    // Called once the exit has been started, not from its completion, so the node may still be
    // active at this point.
    if (dieAction) {
        dieAction();
    }
}

Routine DealRankTweenEnemyInfo::CoAttackPose() {
    animator->Play("NormalAttack");
    co_await Seconds(kAttackSeconds);
    animator->Play("Idle");
}

void DealRankTweenEnemyInfo::DieDirection() {
    animator->Play("Idle");
    shadowObj->SetActive(false);
    EnemyMotions::FlyOff(spriteTr, rotateParentTr, /*mayGrow=*/false, [this] { SetActive(false); });
}

void DealRankTweenEnemyInfo::OnDisable() {
    // The pool may already be gone when a scene is torn down, so its presence is checked before it
    // is used.
    if (ObjectPoolContainer::IsInstance()) {
        ObjectPoolContainer::Instance()->Return(node);
    }
}

void DealRankTweenEnemyInfo::ResetLook() {
    // The sprite returns to the node before its local placement is reset, as that placement is
    // relative to the parent. Tweens are killed before the reset, or one left over could move the
    // part away again.
    spriteTr->SetParent(node);
    for (const Ref<Node>& part : {spriteTr, rotateParentTr}) {
        Tween::KillAll(part);
        part->ResetLocalPlacement();
    }
    smokeParticle->SetActive(false);
}

}  // namespace asteron
