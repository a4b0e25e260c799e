/*
 * Runs the enemy side of a floor. Init shows the boss card, starts the attack and leaves the boss
 * itself to a delayed routine; a kill is passed to RushTowerManager, which ends the fight.
 */
#include "modes/rush_tower/rush_tower_enemy_side.h"

#include "core/schema/rows/battle.h"
#include "engine/animation/figure.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "modes/rush_tower/rush_tower_manager.h"
#include "stage/boss/stage_boss_ui_info.h"

namespace asteron {
namespace {

constexpr float kSpawnDelay = 0.5f;
constexpr int kBossLevel = 1;
constexpr float kWeaknessHpFraction = 0.9f;
constexpr float kGrowSeconds = 0.35f;

}  // namespace

DESCRIBE(RushTowerEnemyManager) {}
DESCRIBE(RushTowerEnemyInfo) {}

void RushTowerEnemyManager::Awake() {
    BaseEnemyManager::Awake();
    instance = this;
}

void RushTowerEnemyManager::Init(const Row<EnemyData>& boss) {
    rushTowerEnemyData = boss;
    ReplaySpawnEffect();
    stageBossUIInfo->Init(boss);
    // The routine waits half a second before it spawns, so the boss is not yet there when
    // StartAttack runs.
    StartRoutine(CoSpawnEnemy());
    StartAttack();
}

Routine RushTowerEnemyManager::CoSpawnEnemy() {
    ClearTotals();
    co_await Seconds(kSpawnDelay);
    // The fight can end during the delay, and then no boss may appear.
    if (!ModeController::IsHalted()) {
        const Ref<EnemyInfo> boss = PopEnemy(kPool, kBossLevel, "Enemy");
        boss->Init(rushTowerEnemyData->id);
        TrackEnemy(boss);
    }
}

void RushTowerEnemyManager::OnHitSurvived() {
    CheckWeaknessPoint(kWeaknessHpFraction);
}

void RushTowerEnemyManager::OnKill() {
    RushTowerManager::instance->RushTowerClear();
}

void RushTowerEnemyInfo::Enter() {
    BecomeTarget();
    figure->SetColor(kWhite.WithAlpha(0));
    // Flat and transparent at first, the figure gains height and colour over the same 0.35
    // seconds.
    figure->node->SetScale({1, 0});
    Tween::ScaleY(figure->node, 1, kGrowSeconds);
    Tween::Tint(figure, kWhite, kGrowSeconds);
}

}  // namespace asteron
