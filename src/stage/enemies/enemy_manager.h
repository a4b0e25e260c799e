#pragma once

#include <vector>

#include "core/schema/enums.h"
#include "core/schema/records/battle.h"
#include "core/schema/records/story.h"
#include "core/store/row.h"
#include "stage/enemies/base_enemy_manager.h"

namespace asteron {

class BattleTimerView;
class BossButtonView;
class BossWarningView;
class GetGoldView;
struct CollectEventDungeonInfoData;
struct DealRankEnemyInfoData;
struct EnemyData;
struct StageData;

/// The enemy side of the main battle, the story, the gold land, the deal rank and the collect event. A scene gets it,
/// with its bars, timer, boss card and warning, from `Widgets/Battle/EnemySide`, and provides the pools "Enemy"
/// (`Prefabs/Battle/Enemy`), "DamageFrame" (`Prefabs/Battle/DamageFrame`), "RedHit" and "Blood0" to "Blood2".
class EnemyManager : public BaseEnemyManager {
    COMPONENT(EnemyManager, BaseEnemyManager);

public:
    static inline Ref<EnemyManager> instance;

    /// Each starts the fight of its mode: the main battle, the gold land, the deal rank, the collect event, the story.
    void Init(const Row<StageData>& stageData);
    void Init(const Row<EnemyData>& goldLandEnemyData);
    void Init(const Row<DealRankEnemyInfoData>& dealRankEnemyInfoData);
    void Init(const Row<CollectEventDungeonInfoData>& curDungeonInfoData);
    void Init(std::vector<S::StoryEnemyStruct> storyEnemies);

    /// These bring the enemy that the mode's controller names.
    void SpawnDealRankEnemy();
    void SpawnCollectEventEnemy();

    /// Reads the hero passive that makes enemies come sooner.
    void RefreshDanyangPassive();

    /// The boss button. Between enemies it reserves the summon for the next one.
    void OnBossSpawnButtonClick(int wavePlusForAutoBoss);
    /// The automatic call, which does nothing until enough waves have passed.
    void OnBossSpawn(int wavePlusForAutoBoss);
    /// Commits a summon, unless the fight is paused or a popup is open.
    void BossSpawnState();
    void ShowBossWarning();
    void StopBossTimer();

    void StartStoryTimer();
    void StopStoryTimer();
    /// Shows the story's full time without starting it.
    void SetDefaultTimerText();

    void OnNormalEnemyEntered() override;

    E::GameMode curGameMode = E::GameMode::Battle;
    /// Main battle: normal enemies since the last boss. Story: the enemies brought in so far.
    int curWaveCount = 0;
    /// Waves before the boss can be called.
    int bossWaveCount = 0;
    /// A summon is pending.
    bool isBossWave = false;
    /// The boss button was pressed while no enemy stood.
    bool isReserveBossSpawn = false;
    /// A boss of the main battle is on the field, and most popups refuse to open.
    bool isStageClearCheck = false;
    /// The story's enemies so far, the dead ones too.
    std::vector<Ref<EnemyInfo>> storyEnemyInfoList;

private:
    void Awake() override;
    void Start() override;
    float AttackTerm() const override;
    bool UsesBossCuts(bool isBoss) const override;

    // Spawning: enemy_manager.cpp
    void BeginFight(E::GameMode mode);
    void InitGlobalSettingDataByGoldLand();
    /// A unit from the pool, set up and entering. Its spawn ends with `TrackEnemy`, after the mode's own counts.
    Ref<EnemyInfo> SetUpEnemy(const std::string& id, int level, const std::string& enemyType = "Enemy");
    void SpawnNextEnemy();
    Routine CoSpawnEnemy();
    void SpawnNormalEnemy();
    void SpawnModeEnemy(Action spawn);
    Routine CoSpawnModeEnemy(Action spawn);
    void SpawnStoryEnemy();

    // The boss and the countdowns: enemy_manager_boss.cpp
    bool CanCallBoss(int wavePlus) const;
    void SpawnBoss();
    Routine CoBossTimer();
    Routine CoMoveStage();
    void ResumeAfterRefusedMove();
    Routine CoStoryTimer();

    // Hits and kills: enemy_manager_kills.cpp
    void OnHitSurvived() override;
    void OnKill() override;
    void OnBossKill();
    void OnNormalKill();
    void OnStoryKill();
    void ShowGainLabels();
    void TweenGoldSpawnByGetDamage();

    Ref<BossButtonView> bossButton;
    Ref<BossWarningView> bossWarning;
    /// The countdown of a boss or of a story fight.
    Ref<BattleTimerView> timerView;
    std::vector<Ref<GetGoldView>> getGoldViews;
    std::vector<Ref<GetGoldView>> getEquipCoinViews;

    /// The server's record of the normal enemy on the field.
    S::NetMonsterStruct curMonsterStruct;
    std::vector<S::StoryEnemyStruct> storyEnemyList;

    /// In percent, like the relics' bonus that it adds to.
    float enemyAppearanceSpeedByDanyangSkill = 0;

    float dealRankAutoAttackTerm = 0;
    float goldLandAutoAttackTerm = 0;
    /// The fraction of its health below which the gold land's enemy shows weak points.
    float goldLandWeaknessSpawnCondition = 0;
    int goldLandMaxCoinCount = 0;
    /// Gold-land coins in the air.
    int coinViewCount = 0;
};

}  // namespace asteron
