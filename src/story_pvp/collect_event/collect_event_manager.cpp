/*
 * Runs the event fight from pools to rewards. BeginFight sets up the team, enemies, clock and
 * eggs; each kill then advances curEnemyIndex, which decides between the next enemy, the boss
 * entrance and the clear. A clear and a loss both pass through EndFight before anything else
 * happens. The stage row is static, so it can be chosen before the scene exists, and it is
 * restored at the end of the run.
 */
#include "story_pvp/collect_event/collect_event_manager.h"

#include "app/hud/game_scene_ui.h"
#include "base/format.h"
#include "base/random.h"
#include "base/runs.h"
#include "battle/battle_pools.h"
#include "battle/team/character_manager.h"
#include "core/rules/rewards.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/collect_event.h"
#include "core/store/net_data_util.h"
#include "engine/game_time.h"
#include "engine/layout/describe.h"
#include "modes/solo/answer_rewards.h"
#include "net/net_connection.h"
#include "stage/enemies/enemy_manager.h"
#include "story_pvp/collect_event/scene_views.h"
#include "story_pvp/collect_event/tween_side_reward_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr int kSmokeCount = 10;
constexpr float kShortestEggPause = 0.5f;
constexpr float kLongestEggPause = 1.5f;

}  // namespace

DESCRIBE(CollectEventManager) {
    FIELDS(eggInfoList, enemyManager);
}

void CollectEventManager::Awake() {
    SoloModeOf::Awake();
    collectEventSceneUI = GetComponent<CollectEventSceneUI>();
    BattlePools::CreateFightPools();
    BattlePools::Create("GroundSmoke", kSmokeCount);
    skillChargeSpeedValue = NetDataUtil::GetGlobalSettingFloat("collect_event_skill_charge_speed_multiply");
}

std::string CollectEventManager::CurEnemyId() const {
    return curDungeonInfoData->enemy_ids.at(curEnemyIndex);
}

int CollectEventManager::EnemyCount() {
    return static_cast<int>(curDungeonInfoData->enemy_ids.size());
}

Action CollectEventManager::LobbyOpener() const {
    // Captures nothing, so it can be called without this controller.
    return [] { GameSceneUI::Instance()->OnCollectEventClick(); };
}

void CollectEventManager::ShowStageInfo() {
    collectEventSceneUI->SetTextStageName(Format("{0}단계 이벤트 던전", curDungeonInfoData->priority));
    collectEventSceneUI->SetTextSkillChargeDesc(Format("스킬 쿨타임 충전 {0}배 빠르기 적용", skillChargeSpeedValue));
    ShowEnemyAndWave();
}

void CollectEventManager::ShowEnemyAndWave() {
    const auto enemy = GetRow<EnemyData>(CurEnemyId());
    // The boss mark comes from the enemy's row, whereas the boss entrance goes by the last place
    // in the list.
    collectEventSceneUI->ShowEnemy(*enemy, enemy->boss == 1);
    // The index counts from 0 and the display from 1: index 0 of 5 enemies shows as wave 1 of 5.
    collectEventSceneUI->ShowWave(curEnemyIndex + 1, EnemyCount());
}

void CollectEventManager::BeginFight() {
    CharacterManager::instance->InitCharacter(E::GameMode::CollectEvent);
    enemyManager->Init(curDungeonInfoData);
    StartTimer(NetDataUtil::GetGlobalSettingFloat("collect_event_battle_time"));
    StartRoutine("CoSpawnEgg", CoSpawnEgg());
}

Routine CollectEventManager::CoSpawnEgg() {
    for (float checkTime = 0;;) {
        co_await NextFixedStep();
        checkTime += Time::kFixedDelta;
        // The bound is drawn anew at each step, so a round of eggs comes no sooner than 0.5
        // seconds after the last and no later than the first step at or past 1.5.
        if (checkTime < Random::Range(kShortestEggPause, kLongestEggPause)) {
            continue;
        }
        checkTime = 0;
        for (int index = 0; index < std::ssize(eggInfoList); ++index) {
            if (!eggInfoList[index]->isEndTween) {
                eggInfoList[index]->Init(index);
            }
        }
    }
}

// With 5 enemies, the fourth kill makes the index 4 and brings the boss entrance, and the fifth
// makes it 5 and clears the stage. A stage with one enemy clears at its first kill, without an
// entrance.
void CollectEventManager::CheckCollectEventState() {
    ++curEnemyIndex;
    if (curEnemyIndex >= EnemyCount()) {
        CollectEventClearReady();
    } else if (curEnemyIndex == EnemyCount() - 1) {
        // The spawn is passed in as a callback, so the entrance routine decides when the last
        // enemy comes.
        StartRoutine(collectEventSceneUI->CoBossSpawnAction([this] { SpawnNextEnemy(); }));
    } else {
        SpawnNextEnemy();
    }
}

// Relies on curEnemyIndex having been advanced already, since the display reads the enemy and wave
// from it.
void CollectEventManager::SpawnNextEnemy() {
    enemyManager->SpawnCollectEventEnemy();
    ShowEnemyAndWave();
}

// After a refusal the scene's own button is still the way out.
void CollectEventManager::CollectEventClearReady() {
    if (!EndFight()) {
        return;
    }
    // Crediting the drops is not bound to this controller, so it still happens if the scene is
    // gone by the time of the answer; the popup needs the controller and is bound to it.
    NetConnection::NewRequest("clear_collect_event_dungeon")
        .SetParams({{"stage_id", curDungeonInfoData->id}})
        .SetOnObject([](const Response& answer) { CommonUtil::GetDrops(RewardsOf(answer.Payload())); })
        // The popup of the clear is the way out of the fight, so it opens also without the answer's object, empty.
        .SetOnSucceedEvenBare(
            WhileAlive([this](const Response& answer) { ShowClearRewards(RewardsOf(answer.Payload())); }))
        .Call();
}

void CollectEventManager::ShowClearRewards(std::vector<S::DropStruct> rewards) {
    SetUpClearPopup(PopupContainer::CreatePopup<TweenSideRewardPopup>(), std::move(rewards));
}

void CollectEventManager::CommonGameOver(const std::string& gameState) {
    // Running out of time and losing the team both end here; "timeover" becomes the text key
    // "txt_timeover".
    if (EndFight()) {
        OpenLossPopup("txt_" + gameState);
    }
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(CollectEventManager::curDungeonInfoData);

}  // namespace

}  // namespace asteron
