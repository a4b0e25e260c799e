/*
 * Declares a solo mode whose progress is one index into the stage's enemy list. The base class
 * reports kills, defeat and the end of the clock through overrides, which lead to the next enemy,
 * the clear or the loss.
 */
#pragma once

#include <string>
#include <vector>

#include "core/store/rows.h"
#include "modes/solo/solo_mode_controller.h"

namespace asteron {

struct CollectEventDungeonInfoData;
class CollectEventEggInfo;
class CollectEventSceneUI;
class EnemyManager;

/// The controller of the scene "CollectEvent": the event's team fights one stage's enemies in turn, against the clock.
class CollectEventManager : public SoloModeOf<CollectEventManager, BattleMode::CollectEvent> {
    COMPONENT(CollectEventManager, SoloModeController);

public:
    /// The stage to play; set before the scene loads.
    static inline Row<CollectEventDungeonInfoData> curDungeonInfoData;

    std::string CurEnemyId() const override;
    int CurEnemyIndex() const override { return curEnemyIndex; }
    float SkillChargeSpeed() const override { return skillChargeSpeedValue; }
    // Each kill moves the fight on by one enemy, so it must be reported once per enemy.
    void OnEnemyKilled() override { CheckCollectEventState(); }
    void OnTeamDefeated() override { CommonGameOver("gameover"); }

private:
    void Awake() override;
    void ShowStageInfo() override;
    void BeginFight() override;
    void OnTimeOver() override { CommonGameOver("timeover"); }
    Action LobbyOpener() const override;

    // Can be static because the stage row is; that row must be set before the call.
    static int EnemyCount();
    void ShowEnemyAndWave();
    Routine CoSpawnEgg();
    void CheckCollectEventState();
    void SpawnNextEnemy();
    void CollectEventClearReady();
    void ShowClearRewards(std::vector<S::DropStruct> rewards);
    void CommonGameOver(const std::string& gameState);

    std::vector<Ref<CollectEventEggInfo>> eggInfoList;
    Ref<EnemyManager> enemyManager;
    Ref<CollectEventSceneUI> collectEventSceneUI;

    // Counts from 0 and equals EnemyCount() after the last kill, when it no longer names an enemy.
    int curEnemyIndex = 0;
    // Stays 1 until Awake reads the global setting.
    float skillChargeSpeedValue = 1;
};

}  // namespace asteron
