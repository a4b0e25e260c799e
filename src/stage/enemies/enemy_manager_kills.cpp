// What a hit and a kill mean in each mode.
#include "base/random.h"
#include "battle/effects/effect_tweeners.h"
#include "battle/mode_controller.h"
#include "engine/graphics/camera.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "stage/enemies/kill_rewards.h"
#include "ui/effects/get_gold_view.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr float kStoryWeaknessHpFraction = 0.9f;

constexpr int kMaxCoinsPerHit = 3;
constexpr float kCoinMinOffsetX = -1;
constexpr float kCoinMaxOffsetX = 3;
constexpr float kCoinRise = 2;

}  // namespace

// Only the gold land and the story react to a hit that does not kill.
void EnemyManager::OnHitSurvived() {
    if (curGameMode == E::GameMode::GoldLand) {
        CheckWeaknessPoint(goldLandWeaknessSpawnCondition);
        TweenGoldSpawnByGetDamage();
    } else if (curGameMode == E::GameMode::Story) {
        CheckWeaknessPoint(kStoryWeaknessHpFraction);
    }
}

void EnemyManager::TweenGoldSpawnByGetDamage() {
    // The limit gates the hit, not the single coin: with a limit of 10 and 10 in the air, a hit
    // may still add 3 and make it 13.
    if (coinViewCount > goldLandMaxCoinCount) {
        return;
    }
    const int count = Random::Range(1, kMaxCoinsPerHit + 1);
    coinViewCount += count;
    for (int i = 0; i < count; ++i) {
        const Ref<Node> coin = ObjectPoolContainer::Instance()->Pop("Coin");
        coin->SetPosition(defaultPos + Vector3{Random::Range(kCoinMinOffsetX, kCoinMaxOffsetX), kCoinRise});
        // The count falls as a coin is disabled. Coins belong to the pool and may outlast this
        // object, hence the guard.
        coin->GetComponent<CoinTweener>()->SetDisableAction(WhileAlive([this] { --coinViewCount; }));
        coin->SetActive(true);
    }
}

void EnemyManager::OnKill() {
    switch (curGameMode) {
        case E::GameMode::Battle:
            isStageClearCheck ? OnBossKill() : OnNormalKill();
            break;
        case E::GameMode::Story:
            OnStoryKill();
            break;
        case E::GameMode::GoldLand:
            StopAttack();
            ModeController::Current()->OnEnemyKilled();
            break;
        case E::GameMode::DealRank:
        case E::GameMode::CollectEvent:
            ModeController::Current()->OnEnemyKilled();
            break;
        case E::GameMode::PvP:
        case E::GameMode::RushTower:
            break;
    }
}

void EnemyManager::OnBossKill() {
    // The flag falls and the countdown stops before StageClear, so the timer cannot go on to the
    // escape and the fall back after a win.
    isStageClearCheck = false;
    StopBossTimer();
    StopAttack();
    ModeController::Current()->StageClear();
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::KILL_ENEMY_BOSS, "COUNT", 1);
}

void EnemyManager::OnNormalKill() {
    // curMonsterStruct describes the dead enemy until SpawnNormalEnemy overwrites it, so the
    // payment, the labels and the drops come before the next spawn is requested.
    const S::IngameNetEventStruct kill = KillRewards::Pay(curMonsterStruct);
    ShowGainLabels();
    ModeController::Current()->RefreshWealthUI();
    if (const Ref<Node> goldCounter = ModeController::Current()->GoldCounter()) {
        // The coins are in the world, and the counter does not follow the camera.
        const Vector2 underCounter = Camera::WorldToCanvas().Inverse().Apply(goldCounter->Position().Flat());
        KillRewards::ThrowDrops(curMonsterStruct, defaultPos, underCounter);
    }
    IngameNetManager::instance->AddEvent(kill);
    IngameNetManager::instance->KillMonster();

    // The automatic boss comes in place of the last normal wave.
    if (ModeController::Current()->IsBossAuto()) {
        // Must come before SpawnNextEnemy, whose routine reads isBossWave to choose. With 10
        // waves, the ninth kill gives 9 + 1 and the boss comes next.
        OnBossSpawn(1);
    }
    SpawnNextEnemy();
}

void EnemyManager::ShowGainLabels() {
    // Drops other than gold and equip coins get no label.
    for (const S::DropStruct& drop : curMonsterStruct.drop_items) {
        if (drop.reward_value == "gold") {
            GetGoldView::ShowOnFirstFree(getGoldViews, drop.reward_amount);
        } else if (drop.reward_value == "equip_coin") {
            GetGoldView::ShowOnFirstFree(getEquipCoinViews, drop.reward_amount);
        }
    }
}

void EnemyManager::OnStoryKill() {
    const Ref<ModeController> story = ModeController::Current();
    story->OnEnemyKilled();
    // The count equals the list's size once the last record has been brought in: with 3 enemies,
    // the kills at 1 and 2 spawn another and the kill at 3 ends the fight. A remaining flow is
    // then played, and without one the story is cleared.
    if (curWaveCount != std::ssize(storyEnemyList)) {
        SpawnModeEnemy([this] { SpawnStoryEnemy(); });
    } else if (story->NextStoryFlow() == nullptr) {
        story->StoryClear();
    } else {
        story->PlayFlow();
    }
}

}  // namespace asteron
