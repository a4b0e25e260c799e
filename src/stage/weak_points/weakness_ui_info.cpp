/*
 * Places a tappable marker over an enemy, animates it and hides it again by itself. Init starts
 * one showing and CoActiveAutoFalse ends it, when time runs out, enough taps have come or the
 * fight no longer allows it. OnDisable stops the tweens however the marker was hidden.
 */
#include "stage/weak_points/weakness_ui_info.h"

#include "battle/mode_controller.h"
#include "battle/units/base_character_info.h"
#include "engine/animation/figure.h"
#include "engine/graphics/camera.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "stage/enemies/base_enemy_manager.h"

namespace asteron {
namespace {

constexpr float kWeaknessSpawnDuration = 2;
constexpr int kMaxPressCount = 15;
constexpr Vector2 kRiseWithoutFigure{0, 2};

constexpr float kRingTurnSeconds = 4;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kArrowsPulseScale = 1.2f;
constexpr float kArrowsPulseSeconds = 0.2f;

}  // namespace

DESCRIBE(WeaknessUIInfo) {
    FIELDS(rectTr, outerCircleTr, outerArrowsImage, weaknessParticleObj);
    HANDLERS(OnButtonClick);
}

bool WeaknessUIInfo::CanShowOn(const BaseCharacterInfo& enemy) {
    // A missing mode counts as no fight, so it gives false.
    const Ref<ModeController> mode = ModeController::Current();
    return mode && mode->IsFighting() && !mode->IsGameOver() && enemy.curHp > 0;
}

void WeaknessUIInfo::Init(const Ref<BaseCharacterInfo>& enemy) {
    // Must be set first: both PointOnEnemy and the routine read the target.
    targetEnemyInfo = enemy;
    node->SetPosition(Camera::WorldToCanvas().Apply(PointOnEnemy()));
    SetDefaultState();
    SetMoveTweenOn();
    RestartRoutine("CoActiveAutoFalse", CoActiveAutoFalse());
}

// Takes x from the feet and y from the middle of the figure. Without a figure it uses the point
// cached for this enemy id, or else one 2 above the feet: feet at (3, 1) give (3, 3).
Vector2 WeaknessUIInfo::PointOnEnemy() {
    const Vector2 feet = targetEnemyInfo->node->Position().Flat();
    const Ref<Figure> figure = targetEnemyInfo->node->GetComponentInChildren<Figure>();
    const bool isCached = cachedEnemyId == targetEnemyInfo->id;
    if (!figure || figure->Look() == nullptr) {
        return isCached ? cachedWeekPos : feet + kRiseWithoutFigure;
    }
    const Vector2 middle{feet.x, figure->Bounds().Center().y};
    // Written once per enemy id, so the cache keeps the first point found, not the latest.
    if (!isCached) {
        cachedEnemyId = targetEnemyInfo->id;
        cachedWeekPos = middle;
    }
    return middle;
}

void WeaknessUIInfo::SetDefaultState() {
    rectTr->SetScale(1);
    outerCircleTr->SetRotation(0);
    outerArrowsImage->SetScale(1);
    SetActive(true);
}

void WeaknessUIInfo::SetMoveTweenOn() {
    Tween::Rotate(outerCircleTr, -360, kRingTurnSeconds).SetLoops(Tween::kForever);
    Tween::Scale(rectTr, kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    Tween::Scale(outerArrowsImage, kArrowsPulseScale, kArrowsPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

Routine WeaknessUIInfo::CoActiveAutoFalse() {
    isSpawn = true;
    float elapsed = 0;
    // The limits are checked after each step, so a marker lasts at least one. The fifteenth tap
    // ends it early, as does the enemy's death.
    do {
        co_await NextFixedStep();
        elapsed += Time::UnscaledDelta();
    } while (elapsed < kWeaknessSpawnDuration && pressStackCount < kMaxPressCount && CanShowOn(*targetEnemyInfo));
    // Cleared so that the next marker starts its own count of taps.
    pressStackCount = 0;
    SetActive(false);
}

void WeaknessUIInfo::OnButtonClick() {
    ++pressStackCount;
    BaseEnemyManager::Current()->GetDamageByWeaknessPoint();
}

void WeaknessUIInfo::SetActiveWeaknessParticle(bool isActive) {
    weaknessParticleObj->SetActive(isActive);
}

// The tweens loop forever and would not end by themselves.
void WeaknessUIInfo::OnDisable() {
    for (const Ref<Node>& part : {rectTr, outerCircleTr, outerArrowsImage}) {
        Tween::KillAll(part);
    }
    isSpawn = false;
}

}  // namespace asteron
