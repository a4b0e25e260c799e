/*
 * Starts the fight of a battle mode and brings its enemies onto the field. An Init overload loads
 * what its mode needs, BeginFight records the mode and starts the attack, and a first spawn is
 * scheduled; a story without enemies is cleared at once instead. The main battle spawns through
 * CoSpawnEnemy, which waits for the server's monster list and picks a boss or a normal enemy,
 * while the other modes hand SpawnModeEnemy an action to run after a fixed delay. Spawns update
 * their counts first and end with TrackEnemy.
 */
#include "stage/enemies/enemy_manager.h"

#include <algorithm>

#include "app/hud/game_scene_ui.h"
#include "battle/mode_controller.h"
#include "core/rules/small_helpers.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "skills/framework/base_skill.h"
#include "stage/boss/boss_views.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_status_view.h"
#include "ui/effects/get_gold_view.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr float kSpawnDelay = 0.5f;
constexpr float kMinSpawnDelay = 0.02f;
// One percent of speed takes 0.005 s off the delay, so 40 percent turns 0.5 s into 0.3 s, and from
// 96 percent on the 0.02 s floor holds.
constexpr float kSpawnDelayPerPercent = 0.005f;

constexpr int kModeEnemyLevel = 1;
constexpr float kDealRankEnemyX = 3.57f;
constexpr float kDealRankEnemySink = 0.14f;

std::vector<std::string> ReadRandomControllerNames() {
    std::vector<std::string> names;
    const Json list = Json::Parse(GetRow<GlobalSettingData>("random_monster_controllers")->value);
    for (const Json& name : list.Items()) {
        names.push_back(name.AsString());
    }
    return names;
}

// Gives 0 for a skill without the passive. Equal bounds are returned as they are, and a range
// counts as its middle, so 10 to 20 gives 15.
float FastSpawnPercent(const S::SkillStruct& skill) {
    const auto passive = std::ranges::find(skill.stage_passives, "DanyangFastSpawnEnemy", &S::SkillPassiveStruct::key);
    if (passive == skill.stage_passives.end()) {
        return 0;
    }
    const bool isFixed = ExtensionContainer::IsEquals(passive->value_min, passive->value_max);
    return isFixed ? passive->value_min : (passive->value_min + passive->value_max) * 0.5f;
}

}  // namespace

DESCRIBE(EnemyManager) {
    FIELDS(bossButton, bossWarning, timerView, getGoldViews, getEquipCoinViews);
    HANDLERS(OnBossSpawnButtonClick);
}

void EnemyManager::Awake() {
    BaseEnemyManager::Awake();
    instance = this;
}

void EnemyManager::Start() {
    if (ModeController::Is(BattleMode::Stage)) {
        RefreshDanyangPassive();
    }
}

// Overwrites the bonus on each call, so it falls back to 0 when no such hero is found.
// CoSpawnEnemy reads it at the next normal spawn.
void EnemyManager::RefreshDanyangPassive() {
    const Ref<BaseCharacterInfo> danyang = FindHeroWithThirdSkill("Danyang_");
    enemyAppearanceSpeedByDanyangSkill = danyang ? FastSpawnPercent(danyang->skill3->skillStruct) : 0;
}

void EnemyManager::Init(const Row<StageData>& stageData) {
    randomControllerNames = ReadRandomControllerNames();
    bossWaveCount = stageData->boss_wave_count;
    bossButton->ShowWaves(curWaveCount, bossWaveCount);
    BeginFight(E::GameMode::Battle);
    SpawnNextEnemy();
}

void EnemyManager::Init(const Row<EnemyData>& goldLandEnemyData) {
    InitGlobalSettingDataByGoldLand();
    BeginFight(E::GameMode::GoldLand);
    // The row is captured by value because the action runs after the spawn delay, when this call
    // has already returned.
    SpawnModeEnemy([this, goldLandEnemyData] {
        const Ref<EnemyInfo> enemy = SetUpEnemy(goldLandEnemyData->id, kModeEnemyLevel);
        stageBossUIInfo->Init(goldLandEnemyData);
        TrackEnemy(enemy);
    });
}

void EnemyManager::Init(const Row<DealRankEnemyInfoData>&) {
    dealRankAutoAttackTerm = NetDataUtil::GetGlobalSettingFloat("deal_rank_enemy_attack_term");
    BeginFight(E::GameMode::DealRank);
    SpawnDealRankEnemy();
}

void EnemyManager::Init(const Row<CollectEventDungeonInfoData>&) {
    BeginFight(E::GameMode::CollectEvent);
    SpawnCollectEventEnemy();
}

void EnemyManager::Init(std::vector<S::StoryEnemyStruct> storyEnemies) {
    if (storyEnemies.empty()) {
        ModeController::Current()->StoryClear();
        return;
    }
    storyEnemyInfoList.clear();
    storyEnemyList = std::move(storyEnemies);
    randomControllerNames = ReadRandomControllerNames();
    BeginFight(E::GameMode::Story);
    SpawnModeEnemy([this] { SpawnStoryEnemy(); });
}

// The mode must be set before the attack starts, since AttackTerm chooses by it. For the same
// reason the gold land and the deal rank load their terms before calling this.
void EnemyManager::BeginFight(E::GameMode mode) {
    curGameMode = mode;
    StartAttack();
}

void EnemyManager::InitGlobalSettingDataByGoldLand() {
    goldLandWeaknessSpawnCondition = NetDataUtil::GetGlobalSettingFloat("gold_land_weakness_spawn_condition_only_hp");
    goldLandMaxCoinCount = NetDataUtil::GetGlobalSettingInt("gold_land_view_max_coin_count");
    goldLandAutoAttackTerm = NetDataUtil::GetGlobalSettingFloat("gold_land_enemy_attack_term");
}

float EnemyManager::AttackTerm() const {
    switch (curGameMode) {
        case E::GameMode::GoldLand:
            return goldLandAutoAttackTerm;
        case E::GameMode::DealRank:
            return dealRankAutoAttackTerm;
        default:
            return BaseEnemyManager::AttackTerm();
    }
}

// The main battle goes by its own flag and ignores the argument; SpawnBoss raises that flag before
// it sets up the unit. In the gold land the answer is true for any enemy.
bool EnemyManager::UsesBossCuts(bool isBoss) const {
    if (curGameMode == E::GameMode::Battle) {
        return isStageClearCheck;
    }
    return isBoss || curGameMode == E::GameMode::GoldLand;
}

Ref<EnemyInfo> EnemyManager::SetUpEnemy(const std::string& id, int level, const std::string& enemyType) {
    const Ref<EnemyInfo> enemy = PopEnemy("Enemy", level, enemyType);
    enemy->Init(id);
    return enemy;
}

// Restarting under one name lets a new call replace a spawn that is still waiting, so that two
// enemies do not come for one kill.
void EnemyManager::SpawnNextEnemy() {
    RestartRoutine("CoSpawnEnemy", CoSpawnEnemy());
}

Routine EnemyManager::CoSpawnEnemy() {
    // Holds until the list has an entry, as SpawnNormalEnemy reads the first one with at(0), which
    // throws on an empty list.
    co_await While([] { return IngameNetManager::monsterList.empty(); });
    ClearTotals();
    if (isBossWave) {
        co_await Seconds(kSpawnDelay);
        // The popup is looked for after the delay. If one is open by then, the summon is dropped
        // and a normal enemy comes after a second wait.
        if (!PopupContainer::GetActivatedPopup()) {
            SpawnBoss();
            co_return;
        }
        isBossWave = false;
    }
    const float speedPercent = enemyAppearanceSpeedRelicPer + enemyAppearanceSpeedByDanyangSkill;
    co_await Fixed::WaitForSeconds(std::max(kMinSpawnDelay, kSpawnDelay - speedPercent * kSpawnDelayPerPercent));
    SpawnNormalEnemy();
}

void EnemyManager::SpawnNormalEnemy() {
    GameSceneUI::Active();
    curMonsterStruct = IngameNetManager::monsterList.at(0);
    const Ref<EnemyInfo> enemy = SetUpEnemy(curMonsterStruct.id, curMonsterStruct.level);
    statusView->ShowName(GetRow<EnemyData>(curMonsterStruct.id)->name_text_id, /*isBoss=*/false);

    // Counted before the comparison below: with 10 waves, the boss can be called as the tenth
    // enemy comes, not after its death.
    ++curWaveCount;
    bossButton->ShowWaves(curWaveCount, bossWaveCount);
    if (curWaveCount >= bossWaveCount) {
        bossButton->ShowCallable();
    }
    // One that dies as it comes never enters, so a summon waiting for the next enemy is made now, before its kill.
    if (enemy->startVitals.IsDead()) {
        OnNormalEnemyEntered();
    }
    TrackEnemy(enemy);
}

void EnemyManager::SpawnModeEnemy(Action spawn) {
    if (!ModeController::Current()->IsGameOver()) {
        StartRoutine(CoSpawnModeEnemy(std::move(spawn)));
    }
}

Routine EnemyManager::CoSpawnModeEnemy(Action spawn) {
    ClearTotals();
    co_await Seconds(kSpawnDelay);
    spawn();
}

void EnemyManager::SpawnDealRankEnemy() {
    SpawnModeEnemy([this] {
        const Ref<EnemyInfo> enemy = PopEnemy("Enemy", kModeEnemyLevel, "Enemy");
        enemy->node->SetPosition({kDealRankEnemyX, defaultPos.y - kDealRankEnemySink, defaultPos.z});
        enemy->InitByDealRankEnemy(ModeController::Current()->CurEnemyId());
        TrackEnemy(enemy);
    });
}

void EnemyManager::SpawnCollectEventEnemy() {
    SpawnModeEnemy([this] { TrackEnemy(SetUpEnemy(ModeController::Current()->CurEnemyId(), kModeEnemyLevel)); });
}

void EnemyManager::SpawnStoryEnemy() {
    // The count doubles as the index of the next record, so the first enemy is record 0. The
    // increment belongs after this read and before TrackEnemy, as OnStoryKill compares the count
    // with the size of the list.
    const S::StoryEnemyStruct& record = storyEnemyList.at(curWaveCount);
    const bool isHero = record.type == "Character";
    if (!isHero && record.type != "Enemy") {
        throw std::invalid_argument("a story enemy of the unknown type " + record.type);
    }
    const Ref<EnemyInfo> enemy = SetUpEnemy(record.id, record.level, record.type);
    storyEnemyInfoList.push_back(enemy);
    statusView->ShowName(
        isHero ? GetRow<CharacterData>(record.id)->name_text_id : GetRow<EnemyData>(record.id)->name_text_id,
        /*isBoss=*/false);
    ++curWaveCount;
    TrackEnemy(enemy);
}

}  // namespace asteron
