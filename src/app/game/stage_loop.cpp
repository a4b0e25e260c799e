// From a boss's fall to the next wave.

#include "app/game/game_manager.h"
#include "app/scenes/curtain.h"
#include "app/unlocks/unlock_manager.h"
#include "base/strings.h"
#include "battle/fever/fever_manager.h"
#include "battle/team/character_manager.h"
#include "battle/units/base_character_info.h"
#include "companions/lab/ample_lab_manager.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/sprite_renderer.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/passes/pass_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "stage/start_battle_request.h"
#include "ui/dialogs/review_popup.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

constexpr int kRewardSeconds = 6;

// Stage and wave must both match: playing wave 3 of the highest playable stage while wave 5 is
// open is not the frontier.
bool IsAtFrontier(const PlayerInfoData& account) {
    return account.playing_stage == account.playable_stage && account.playing_wave == account.playable_wave;
}

/// The rest of the server's account row lags behind the running fight.
void CopyProgress(const PlayerInfoData& from, PlayerInfoData& to) {
    to.playable_stage = from.playable_stage;
    to.playable_wave = from.playable_wave;
    to.playing_stage = from.playing_stage;
    to.playing_wave = from.playing_wave;
}

void ShowStageReward(std::vector<S::DropStruct> rewards) {
    const Ref<SideRewardPopup> popup = PopupContainer::CreatePopup<SideRewardPopup>(/*overlay=*/false);
    // Shared by the button and the time-out, so both ways out stop the countdown before the popup
    // closes.
    const Action close = [popup] { popup->StopTimer().Close(); };
    popup->SetTextTitle(ToText("text_stage_clear"))
        .SetBlockBackKey()
        .SetActiveCloseButton(false)
        .SetReward(std::move(rewards))
        .SetOnTimeOut(close)
        .SetAutoCloseTimer(kRewardSeconds);
    popup->AddGlobalButton()->SetSpriteBG("btn_green_upgrade").SetTextTitle(ToText("btn_text_ok")).SetOnClick(close);
}

void CheckStageGoals() {
    MainQuestManager::Check("FIRST_BOSS_KILL");
    MainQuestManager::Check("STAGE_CLEAR");

    PassManager::Instance().Check("STAGE_CLEAR");
    NoticeManager::Refresh(NType::Shop_Pass);
}

}  // namespace

void GameManager::StageClear() {
    StartRoutine(CoStageClear());
}

// Pauses the fight, flushes the play events and then reports the clear. The pause outlasts the
// answer: `CoGoToNextStage` lifts it once the server has started the next wave.
Routine GameManager::CoStageClear() {
    isBattlePause = true;
    // Awaited, so that the flush has ended before `end_battle` is asked.
    co_await FlushPlayEvents(/*isDroneCheck=*/false);
    // Without its object, or the account in it, the answer tells neither the next stage nor the reward: a new login
    // asks the server.
    co_await NetConnection::NewRequest("end_battle")
        .SetParams({{"is_clear", true}})
        .RequireObject()
        .RequireKeys({"player_account_info"})
        .SetOnSucceed(WhileAlive(&GameManager::OnStageCleared))
        .CoCall();
}

void GameManager::OnStageCleared(const Response& response) {
    const Json& result = response.Payload();
    CommonUtil::GetExp(result["get_exp"].AsInt());

    const Row<PlayerInfoData> account = PlayerInfo();
    // This and the frontier test are taken before `CopyProgress` overwrites the same row, because
    // the comparisons below need the progress as it was when the boss fell.
    const std::string clearedStage = account->playing_stage;
    const bool wasAtFrontier = IsAtFrontier(*account);
    CopyProgress(FromJson<PlayerInfoData>(result["player_account_info"]), *account);
    // True when the clear opened a new stage. Playing "10" with "10" playable, an answer that
    // makes "11" playable is announced; one that opens just another wave of "10" is not, and
    // neither is a replay of "7".
    if (wasAtFrontier && clearedStage != account->playable_stage) {
        AnnounceNewFrontier(clearedStage);
    }

    const auto rewards = FromJson<std::vector<S::DropStruct>>(result["reward"]);
    CommonUtil::GetDrops(rewards);
    RefreshWealthUI();
    ShowStageReward(rewards);

    // Compares the stage being played, not the highest playable one, so finishing an old stage
    // counts too. An answer that stays on the same stage and changes just the wave adds nothing.
    if (clearedStage != account->playing_stage) {
        AchievementManager::Instance().AddTrackingDataValue(E::GoalType::STAGE_CLEAR, clearedStage, 1);
    }
    // The next wave is asked for in a routine of its own, so the goals are checked without waiting
    // for that answer.
    StartRoutine(CoGoToNextStage());
    CheckStageGoals();
}

// Needs the new progress already copied into the account: the lab slot is tested against the new
// `playable_stage`, while the review stage and the unlock message are looked up by the stage just
// cleared.
void GameManager::AnnounceNewFrontier(const std::string& clearedStage) {
    const auto reviewStage = FindRow<GlobalSettingData>("show_review_alarm_stage");
    if (reviewStage && reviewStage->value == clearedStage) {
        ReviewPopup::Ask();
    }

    UnLockManager::Instance().RefreshUnLockInfo();
    if (const std::string message = UnLockManager::GetUnLockMessage(ParseInt(clearedStage)); !message.empty()) {
        SimpleNoti::Show(message);
    }

    const auto labNotice = NoticeManager::GetNoti(NType::AmpleLab_);
    if (labNotice && AmpleLabManager::IsUnLockSlot(PlayerInfo()->playable_stage)) {
        labNotice->SetValid(true);
        NoticeManager::Refresh(NType::Character_);
    }
    NoticeManager::Refresh(NType::Story_);
    NoticeManager::Refresh(NType::Dungeon_);
    CostumeNotiCheck();
}

Routine GameManager::CoGoToNextStage() {
    // Shared with the callback, which sets it on success. If it is still false after the wait, the
    // routine ends without touching the stage or the background.
    const auto isStarted = std::make_shared<bool>(false);
    co_await NewResumeStageRequest().SetOnSucceed([isStarted](const Response&) { *isStarted = true; }).CoCall();
    if (!*isStarted) {
        co_return;
    }

    const Row<StageData> stage = GetRow<StageData>(PlayerInfo()->playing_stage);
    isBattlePause = false;
    // `stageName` holds a background's name, so a wave with the same picture starts at once with
    // an empty sprite, and a different picture goes through the curtain.
    if (stage->background_sprite == stageName) {
        EnterStage(stage, {});
    } else {
        ChangeBackground(stage);
    }
}

// Stops the heroes' attacks and the fever first, then closes the curtain. Loading begins when the
// curtain's callback runs, and `RevealStage` opens the curtain again.
void GameManager::ChangeBackground(const Row<StageData>& stage) {
    characterManager->StopAttackAll();
    characterManager->ResetSkillUIState();
    FeverManager::instance->StopFeverTime();
    FeverManager::instance->CheckFeverButtonState();
    // The reward popup may still be counting down its six seconds, so it moves to the layer above
    // the curtain and stays visible during the change.
    if (const Ref<SideRewardPopup> reward = PopupContainer::GetActivatedPopup().As<SideRewardPopup>()) {
        reward->node->SetParent(curtainForStageRoot);
    }

    // Both callbacks hold their own copy of `stage`, because the reference passed in may be gone
    // by the time they run.
    FadeCurtain(curtainForStageChangeCanvasGroup, true, [this, stage] {
        LoadBackground(stage, [this, stage](Sprite background) { RevealStage(stage, background); });
    });
}

// The wave and the heroes are set up before the curtain opens. After a failed load the sprite is
// none: the old background stays, and the stage starts all the same.
void GameManager::RevealStage(const Row<StageData>& stage, Sprite background) {
    EnterStage(stage, background);
    for (const Ref<BaseCharacterInfo>& hero : HeroTeam::CurrentUnits()) {
        hero->AppearToStage();
    }
    FadeCurtain(curtainForStageChangeCanvasGroup, false);
}

void GameManager::EnterStage(const Row<StageData>& stage, Sprite background) {
    if (background) {
        backgroundSprite->SetSprite(background);
    }
    SetStageName(stage);
    enemyManager->Init(stage);
}

}  // namespace asteron
