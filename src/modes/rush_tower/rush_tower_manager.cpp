/*
 * Takes a tower floor from scene load to result. Awake turns the static floor id into the rows of
 * floor, boss and hero, and BeginFight hands them to the two sides and starts the timer. A kill, a
 * time-out and the hero's fall all pass through EndFight, so one of them decides the fight. A win
 * is reported to the server, and its answer pays the rewards, moves the floor id on and opens the
 * panel. The lobby's sweeps use the same request and the same ApplyClear.
 */
#include "modes/rush_tower/rush_tower_manager.h"

#include "app/game/game_manager.h"
#include "base/format.h"
#include "base/runs.h"
#include "battle/battle_pools.h"
#include "companions/pets/pet_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "modes/rush_tower/rush_tower_enemy_side.h"
#include "modes/rush_tower/rush_tower_hero_side.h"
#include "modes/rush_tower/rush_tower_popup.h"
#include "modes/rush_tower/rush_tower_scene_ui.h"
#include "modes/rush_tower/tower_floors.h"
#include "modes/solo/answer_rewards.h"
#include "net/net_connection.h"
#include "quests/achievements/achievement_manager.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

constexpr int kSmokeCount = 10;
constexpr int kNextFloorLabelSize = 33;

/// Moves the families of a clear answer to their new floors, and tells whether the last of them has finished its tower.
bool AdvanceTowers(const Json& towers) {
    bool isFinished = false;
    for (const Json& tower : towers.Items()) {
        const Row<PlayerRushTowerData> progress = FindRow<PlayerRushTowerData>(tower["char_name"].AsString());
        // A family without a progress row on this account is passed over; an empty list reports an
        // unfinished tower.
        if (!progress) {
            continue;
        }
        progress->stage_num = tower["stage_num"].AsInt();
        // When the tower has no further floor, the id keeps its old value, so it still names a row
        // that Awake can load.
        if (const Row<RushTowerData> next = TowerFloors::Find(progress->char_name, progress->stage_num)) {
            RushTowerManager::SetRushTowerId(next->id);
        }
        // With a top floor of 50, a new stage_num of 50 is still to be fought, while 51 means the
        // tower is finished.
        isFinished = TowerFloors::Top(progress->char_name) < progress->stage_num;
    }
    return isFinished;
}

}  // namespace

DESCRIBE(RushTowerManager) {}

// The server is told the floor by hero family and priority, not by the row's id.
Request RushTowerManager::NewClearRequest(const RushTowerData& floor, int count) {
    return NetConnection::NewRequest("clear_rush_tower")
        .SetParams({{"char_name", floor.controller_name}, {"stage_num", floor.priority}, {"clear_count", count}});
}

void RushTowerManager::ApplyClear(const Response& response, int count) {
    TakeWinRewards(response.Payload(), "tower_ticket", PlayerInfo()->tower_ticket);
    // A sweep of five counts as five clears in one call.
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::RUSH_TOWER, "COUNT", count);
}

void RushTowerManager::Awake() {
    SoloModeOf::Awake();
    // The id has to be set before the scene loads. The floor comes first, since boss and hero are
    // looked up through its columns.
    rushTowerData = GetRow<RushTowerData>(rushTowerId);
    enemyData = GetRow<EnemyData>(rushTowerData->enemy_id);
    playerCharData = NetDataUtil::GetPlayerCharacterDataByController(rushTowerData->controller_name);
    // The enemy side later takes its boss from the pool of this name, so both must use kPool.
    BattlePools::CreateFightPools(RushTowerEnemyManager::kPool);
    BattlePools::Create("GroundSmoke", kSmokeCount);
}

void RushTowerManager::ShowStageInfo() {
    RushTowerSceneUI::instance->SetTextStageName(Format("{0}F", rushTowerData->priority));
    RushTowerSceneUI::instance->ShowEnemy(*enemyData, /*hasBossMark=*/true);
}

void RushTowerManager::BeginFight() {
    RushTowerCharacterManager::instance->Init(playerCharData);
    RushTowerEnemyManager::instance->Init(enemyData);
    StartTimer(NetDataUtil::GetGlobalSettingFloat("rush_tower_battle_time"));
    // Pets are optional, and the fight goes on without a PetManager.
    if (PetManager::instance) {
        PetManager::instance->InitPet(E::PetPresetType::RushTower);
    }
}

void RushTowerManager::OnTimeOver() {
    // A false answer means that the fight was already decided, and the late time-out is dropped.
    if (EndFight()) {
        RushTowerEnemyManager::instance->EnemyEscape();
        // The card folds even when time ran out before the boss came.
        RushTowerEnemyManager::instance->stageBossUIInfo->EndTween();
        RushTowerCharacterManager::instance->OpenGameOverPopup();
    }
}

void RushTowerManager::RushTowerClear() {
    if (EndFight()) {
        StartRoutine(CoRushTowerClear());
    }
}

// The server has counted the win whatever its answer carries: one without its object counts the clear and opens the
// panel all the same, with nothing to take, and its next floor is the one just fought, since no tower has moved.
Routine RushTowerManager::CoRushTowerClear() {
    // ApplyClear comes before ShowClear because the panel's button reads the ticket count that the
    // win has left. ApplyClear needs no scene object, so only the panel is bound to this manager's
    // life.
    co_await NewClearRequest(*rushTowerData, 1)
        .SetOnSucceedEvenBare([](const Response& response) { ApplyClear(response, 1); })
        .SetOnSucceedEvenBare(WhileAlive(&RushTowerManager::ShowClear))
        .CoCall();
}

void RushTowerManager::ShowClear(const Response& response) {
    // The towers move before the panel opens: its button reloads this scene, which then fights
    // whatever floor the id names.
    const bool isFinished = AdvanceTowers(response.Payload()["player_tower"]);
    const Ref<SideRewardPopup> popup = OpenClearPopup(RewardsOf(response.Payload()));
    if (!isFinished) {
        AddNextFloorButton(*popup);
    }
}

void RushTowerManager::AddNextFloorButton(SideRewardPopup& popup) {
    const int tickets = PlayerInfo()->tower_ticket;
    const int dailyTickets = NetDataUtil::GetGlobalSettingInt("rush_tower_ticket_count");
    // One ticket is enough to enable the button; the daily count only fills the label. With no
    // ticket left of five it turns gray, reads 0/5 and cannot be pressed.
    popup.AddGlobalButton()
        ->SetSpriteBG(tickets < 1 ? "btn_gray_alba" : "btn_purple")
        .SetTextTitle("다음 층 도전")
        .SetTextScale(kNextFloorLabelSize)
        .SetTextSubDesc(Format("훈련탑 티켓: {0}/{1}", tickets, dailyTickets))
        .SetActiveSubDesc(true)
        .SetEnableButton(tickets > 0)
        .SetOnClick(WhileAlive([this] { SceneChange("RushTower"); }));
}

Action RushTowerManager::LobbyOpener() const {
    // The family is copied into both lambdas, so the action does not need this manager once the
    // scene is left. The popup is looked up only when GameManager calls back, and without one no
    // family is selected.
    return [family = Upgrade::CharacterTypeOf(rushTowerData->controller_name)] {
        GameManager::instance->RushTowerAction([family] {
            if (const Ref<RushTowerPopup> popup = PopupContainer::FindPopup<RushTowerPopup>()) {
                popup->CharToggleGroup()->OnToggleInfoClick(family);
            }
        });
    };
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(RushTowerManager::rushTowerId);

}  // namespace

}  // namespace asteron
