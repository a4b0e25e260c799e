/*
 * Runs one gold land fight from scene start to result. The lobby leaves the level and buff group
 * in two static fields; Awake turns the level into its table rows, and BeginFight sets up the
 * team, the enemy, the clock and the pet. A kill, a defeat and a timeout all pass through
 * EndFight, and just the kill goes on to a server request, whose answer is booked on the account
 * and then shown in the clear popup.
 */
#include "modes/gold_land/gold_land_manager.h"

#include "app/hud/game_scene_ui.h"
#include "base/format.h"
#include "base/runs.h"
#include "base/strings.h"
#include "battle/battle_pools.h"
#include "battle/team/character_manager.h"
#include "battle/team/hero_team.h"
#include "companions/pets/pet_manager.h"
#include "core/rules/gold_land_buffs.h"
#include "core/rules/pet_bonuses.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/modes.h"
#include "core/schema/rows/pets.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "modes/gold_land/gold_land_scene_ui.h"
#include "modes/solo/answer_rewards.h"
#include "net/net_connection.h"
#include "quests/achievements/achievement_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

constexpr int kSmokeCount = 10;
constexpr int kCoinCount = 100;
constexpr std::string_view kPenguin = "pet_penguin";

/// The account takes the win even when the scene is gone before the answer.
void ApplyClear(const Response& response) {
    TakeWinRewards(response.Payload(), "dungeon_ticket", PlayerInfo()->dungeon_ticket);
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::DUNGEON_CLEAR, "GOLD_LAND", 1);
}

}  // namespace

DESCRIBE(GoldLandManager) {
    FIELDS(coinPoolParentTr);
}

// Resolves the pet in two steps: the preset's pet_id is the id of an owned pet row, and that row's
// own pet_id names the kind of pet. Comparing the preset directly with the penguin's name would
// not match. A missing preset, a missing pet or another kind gives 0.
float GoldLandManager::GetGoldBuffByPenguinPet() {
    const Row<PlayerPetPresetData> preset =
        FindRow<PlayerPetPresetData>(std::to_string(static_cast<int>(E::PetPresetType::GoldLand)));
    if (!preset) {
        return 0;
    }
    const Row<PlayerPetData> pet =
        FindRowIf<PlayerPetData>([&](const PlayerPetData& owned) { return owned.id == preset->pet_id; });
    return pet && Contains(pet->pet_id, kPenguin) ? CommonUtil::GetPetParticipateBonus(kPenguin) : 0;
}

void GoldLandManager::Awake() {
    SoloModeOf::Awake();
    BattlePools::CreateFightPools();
    BattlePools::Create("GroundSmoke", kSmokeCount);
    BattlePools::Create("Coin", kCoinCount, coinPoolParentTr);
    // The level row comes first because it names the enemy. ShowStageInfo and BeginFight use both
    // rows without a check, so they rely on this having run.
    goldLandData = GetRow<GoldLandInfoData>(goldLandId);
    enemyData = GetRow<EnemyData>(goldLandData->enemy_id);
}

// The base teardown runs while instance is still set; clearing it afterwards keeps later lookups
// from reaching a destroyed controller.
void GoldLandManager::OnDestroy() {
    SoloModeController::OnDestroy();
    instance = nullptr;
}

void GoldLandManager::ShowStageInfo() {
    GoldLandSceneUI& view = *GoldLandSceneUI::instance;
    view.SetTextStageName("골드섬 Lv." + goldLandData->id);
    view.SetTextGoldBuff(Format("골드 버프 {0}%", curGoldLandStruct.GoldIncreasePerValue()));
    view.ShowEnemy(*enemyData, /*hasBossMark=*/true);
}

void GoldLandManager::BeginFight() {
    CharacterManager::instance->InitCharacter(E::GameMode::GoldLand);
    EnemyManager::instance->Init(enemyData);
    StartTimer(NetDataUtil::GetGlobalSettingFloat("gold_land_battle_time"));
    // Pets are the optional part: without a PetManager the fight starts without them, while the
    // character and enemy managers must exist.
    if (PetManager::instance) {
        PetManager::instance->InitPet(E::PetPresetType::GoldLand);
    }
}

void GoldLandManager::OnTimeOver() {
    EnemyManager::instance->EnemyEscape();
    CommonGameOver();
}

// Shared by defeat and timeout. Here and in GoldLandClear, a false from EndFight stops everything
// that would follow, so neither a popup nor a request comes out of it.
void GoldLandManager::CommonGameOver() {
    if (EndFight()) {
        OpenLossPopup();
    }
}

void GoldLandManager::GoldLandClear() {
    if (EndFight()) {
        StartRoutine(CoGoldLandClear());
    }
}

Routine GoldLandManager::CoGoldLandClear() {
    // ApplyClear is a free function and needs no controller, while ShowClear is a member and is
    // wrapped in WhileAlive, so it is skipped once the scene's controller is gone.
    co_await NetConnection::NewRequest("clear_gold_dungeon")
        .SetParams(
            {{"stage_id", goldLandData->id}, {"group", GoldLand::GroupName(curGoldLandStruct.Key)}, {"is_clear", 1}})
        .SetOnSucceedEvenBare(ApplyClear)
        .SetOnSucceedEvenBare(WhileAlive(&GoldLandManager::ShowClear))
        .CoCall();
}

// The penguin's percentage is information beside the rewards: the amounts come from the answer and
// are not raised here. With a bonus of 0 the line is hidden.
void GoldLandManager::ShowClear(const Response& response) {
    const float bonus = GetGoldBuffByPenguinPet();
    OpenClearPopup(RewardsOf(response.Payload()))
        ->SetTextDesc(Format("<color=magenta>(펭귄 펫 출전 효과 골드 +{0}%)</color>", bonus))
        .SetActiveDescObject(bonus > 0);
}

// The lambda captures nothing, so it can still be called after this controller has been destroyed.
Action GoldLandManager::LobbyOpener() const {
    return [] { GameSceneUI::Instance()->OnGoldLandClick(); };
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd =
    Runs::Restores(GoldLandManager::goldLandId, GoldLandManager::curGoldLandStruct);

}  // namespace

}  // namespace asteron
