// Calling the boss, its countdown and the fall back; and the story's countdown.
#include "app/hud/game_scene_ui.h"
#include "battle/fever/fever_manager.h"
#include "battle/mode_controller.h"
#include "battle/team/character_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/net_data_util.h"
#include "net/sync/ingame_net_manager.h"
#include "stage/boss/boss_views.h"
#include "stage/boss/fall_back.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_manager.h"
#include "stage/enemies/enemy_status_view.h"
#include "stage/start_battle_request.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kBossScale = 1.2f;
constexpr float kUrgentBelowSeconds = 4;
constexpr float kTimeOverDelay = 0.3f;

// Does nothing below charge level 1. Either manager may be absent, so each is checked and charged
// on its own.
void ChargeGaugesForBoss() {
    if (PlayerInfo()->full_charge_level < 1) {
        return;
    }
    if (CharacterManager::instance) {
        CharacterManager::instance->SkillFullCharge();
    }
    if (FeverManager::instance) {
        FeverManager::instance->FeverFullCharge();
    }
}

// Runs when the server has answered the move. The stored stage and wave change here, before the
// scene does, so a refused move leaves the old place in force.
void EnterStage(StageWave place, const Response& response) {
    IngameNetManager::SetBattleInfo(response.Payload()["battle_info"]);
    PlayerInfo()->playing_stage = std::to_string(place.stage);
    PlayerInfo()->playing_wave = place.wave;
    ModeController::Current()->SceneChange("Game");
}

}  // namespace

// The argument counts a wave that is about to be complete. With 10 waves, a count of 10 passes
// with 0 and a count of 9 passes with 1. A summon already pending or a boss on the field refuses
// the call whatever the count.
bool EnemyManager::CanCallBoss(int wavePlus) const {
    return curWaveCount + wavePlus >= bossWaveCount && !isBossWave && !isStageClearCheck;
}

void EnemyManager::OnBossSpawnButtonClick(int wavePlusForAutoBoss) {
    if (!CanCallBoss(wavePlusForAutoBoss)) {
        return;
    }
    if (targetEnemyInfo) {
        BossSpawnState();
        return;
    }
    // The reservation is kept until SpawnBoss clears it. OnNormalEnemyEntered acts on it, and if
    // BossSpawnState refuses then because of a pause or a popup, the next enemy to enter tries
    // again.
    isReserveBossSpawn = true;
    ModeController::Current()->SetActiveReserveObj(true);
}

void EnemyManager::OnBossSpawn(int wavePlusForAutoBoss) {
    if (CanCallBoss(wavePlusForAutoBoss)) {
        BossSpawnState();
    }
}

void EnemyManager::OnNormalEnemyEntered() {
    if (isReserveBossSpawn || ModeController::Current()->IsBossAuto()) {
        // The entering enemy is already in curWaveCount, hence no extra wave.
        OnBossSpawn(0);
    }
}

void EnemyManager::BossSpawnState() {
    if (ModeController::Current()->IsBattlePause() || PopupContainer::GetActivatedPopup()) {
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // Set before the enemy is killed, so that the spawn following its death finds the summon
    // pending and brings the boss.
    isBossWave = true;
    if (targetEnemyInfo) {
        targetEnemyInfo->DieImmediate();
    }
}

void EnemyManager::SpawnBoss() {
    ChargeGaugesForBoss();
    bossButton->HideCallable();
    GameSceneUI::InActive();
    SoundManager::PlaySFX(SFXType::boss_btn);
    ReplaySpawnEffect();
    RestartRoutine("CoBossTimer", CoBossTimer());
    ShowBossWarning();

    // The pending summon becomes a boss on the field before the unit is set up, since OnKill and
    // UsesBossCuts tell a boss from a normal enemy by isStageClearCheck in the main battle.
    isBossWave = false;
    isStageClearCheck = true;
    isReserveBossSpawn = false;
    ModeController::Current()->SetActiveReserveObj(false);
    // If the boss escapes and the server refuses the fall back, the waves count up from zero again
    // before another call.
    curWaveCount = 0;
    bossButton->ShowWaves(curWaveCount, bossWaveCount);

    const Row<EnemyData> boss = GetRow<EnemyData>(IngameNetManager::bossStruct.id);
    const Ref<EnemyInfo> enemy = SetUpEnemy(boss->id, IngameNetManager::bossStruct.level);
    enemy->node->SetScale(kBossScale);
    statusView->ShowName(boss->name_text_id, /*isBoss=*/true);
    stageBossUIInfo->Init(boss);
    TrackEnemy(enemy);
}

void EnemyManager::ShowBossWarning() {
    bossWarning->Show();
}

Routine EnemyManager::CoBossTimer() {
    float remaining = NetDataUtil::GetGlobalSettingFloat("boss_battle_time");
    timerView->ShowTime(remaining);
    timerView->SetActive(true);
    // Time runs in fixed steps and stands still while the battle is paused. The display turns
    // urgent under 4 seconds, not at exactly 4.
    while (remaining > 0) {
        co_await NextFixedStep();
        if (!ModeController::Current()->IsBattlePause()) {
            remaining -= Time::kFixedDelta;
            timerView->ShowTime(remaining, remaining < kUrgentBelowSeconds);
        }
    }
    timerView->SetActive(false);
    EnemyEscape();
    co_await Seconds(kTimeOverDelay);

    SimpleNoti::ShowText("text_desc_fail_next_stage");
    ModeController::Current()->ShowTimeOver();
    // Held up to this point, the flag keeps CanCallBoss from accepting a new summon during the
    // time-over delay.
    isStageClearCheck = false;
    StartRoutine(CoMoveStage());
    GameSceneUI::Active();
}

void EnemyManager::StopBossTimer() {
    timerView->SetActive(false);
    StopRoutine("CoBossTimer");
}

Routine EnemyManager::CoMoveStage() {
    const StageWave place = FallBackFrom({std::stoi(PlayerInfo()->playing_stage), PlayerInfo()->playing_wave});
    ModeController::Current()->PauseBattle();
    // Awaited with the battle paused, so the play events are flushed before the server is asked
    // for the new place.
    co_await FlushPlayEvents(/*isDroneCheck=*/false);
    NewStartBattleRequest(std::to_string(place.stage), place.wave)
        .SetOnObject([place](const Response& response) { EnterStage(place, response); })
        .SetOnFault(WhileAlive(&EnemyManager::ResumeAfterRefusedMove))
        .Call();
}

// The enemy list of the present wave still holds, so the heroes fight on there instead of standing still for good.
void EnemyManager::ResumeAfterRefusedMove() {
    ModeController::Current()->ResumeBattle();
    SpawnNextEnemy();
}

void EnemyManager::StartStoryTimer() {
    RestartRoutine("CoStoryTimer", CoStoryTimer());
}

void EnemyManager::StopStoryTimer() {
    timerView->SetActive(false);
    StopRoutine("CoStoryTimer");
}

void EnemyManager::SetDefaultTimerText() {
    timerView->ShowTime(NetDataUtil::GetGlobalSettingFloat("story_battle_time"));
}

Routine EnemyManager::CoStoryTimer() {
    float remaining = NetDataUtil::GetGlobalSettingFloat("story_battle_time");
    timerView->ShowTime(remaining);
    timerView->SetActive(true);
    while (remaining > 0) {
        co_await NextFixedStep();
        if (ModeController::Current()->IsFighting()) {
            remaining -= Time::kFixedDelta;
            timerView->ShowTime(remaining);
        }
    }
    timerView->SetActive(false);
    EnemyEscape();
    // Without a team, the time-over ends with the timer hidden and the enemy's escape. With one,
    // the mode is told first, then the list is cleared and both sides stop attacking before the
    // story is lost.
    if (const Ref<CharacterManager> team = CharacterManager::instance) {
        ModeController::Current()->OnStoryTimeOver();
        storyEnemyInfoList.clear();
        StopAttack();
        team->StopAttackAll();
        team->GameOverStoryMode();
    }
}

}  // namespace asteron
