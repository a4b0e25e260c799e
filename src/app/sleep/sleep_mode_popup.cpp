/*
 * Runs the sleep panel: Init mutes the sound, forces several presentation flags off and lowers the
 * drawing rate, and Close brings back what the device has stored. In between, two sources update
 * the text: kills arrive through a subscription and redraw nearly every line, while a routine
 * counts seconds and redraws only the line with kills and time. Both counters are static, so Init
 * goes on from their present values, and Close sets them back to zero.
 */
#include "app/sleep/sleep_mode_popup.h"

#include <ctime>

#include "app/game/game_manager.h"
#include "app/settings/device_settings.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/prefs.h"
#include "base/runs.h"
#include "base/strings.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "modes/delegation/delegate_manager.h"
#include "net/net_connection.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/tooltips/pop_bubble.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {
namespace {

constexpr int kFramesPerDrawing = 3;
constexpr float kUnlockShare = 0.65f;
constexpr float kSlideBackSeconds = 0.1f;

/// In the device's own zone, unlike every other time of the game.
std::string DeviceTime() {
    const std::time_t now = Clock::Now().ToUnixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return Format("{0:D2}:{1:D2}", local.tm_hour, local.tm_min);
}

// Completion is asked only while a delegation exists, so having none is never shown as complete.
std::string DelegationState() {
    DelegateManager& delegations = DelegateManager::Instance();
    if (!delegations.IsDelegating()) {
        return "파견 중이 아님";
    }
    return delegations.IsComplete() ? "파견 완료" : "파견 중";
}

void ShowLine(Text& line, std::string_view label, const FormatArg& value) {
    line.SetText(Format("{0} :  <color=white>{1}</color>", label, value));
}

}  // namespace

DESCRIBE(SleepModePopup) {
    FIELDS(commonCurrencyGroup, deviceTimeText, currentStageText, healPotionCountText, enemyToSleepTimeText,
           isAutoBossSpawnText, isDelegateCompleteText, unLockSlider, netErrorAlertObj, toolTipObj);
    HANDLERS(OnPointerUpClose, OnToolTipClick, OnToolTipClose);
}

void SleepModePopup::Init() {
    unLockSlider->SetValue(0);
    GameManager::SetIsSleepMode(true);
    // Restarting by name replaces a routine left from an earlier Init, so that two do not count
    // the same seconds.
    RestartRoutine("CoCheckSleepTime", CoCheckSleepTime());
    SetSaveModeState(true);
    // A missing key reads as 1, so the tooltip is toggled on the first sleep of each account on
    // this device. The key is set to 0 at once and holds the account's pid, so another account
    // gets its own first time.
    if (const std::string toolTipKey = PlayerInfo()->pid + "_SleepModeToolTip"; Prefs::GetInt(toolTipKey, 1) != 0) {
        Prefs::SetInt(toolTipKey, 0);
        CheckToolTipState();
    }
    ShowBossAuto();
    // Zero kills fill in the lines without changing the count.
    Refresh(0);
    commonCurrencyGroup->Init({"gold", "equip_coin", "ample_syringe"});
    // Without an enemy manager there is no subscription, and only the time goes on.
    if (EnemyManager::instance) {
        kills = EnemyManager::instance->sleepModeAction.Subscribe(WhileAlive(&SleepModePopup::Refresh));
    }
}

void SleepModePopup::Close() {
    if (!GameManager::isSleepMode) {
        return;
    }
    commonCurrencyGroup->CloseCurrencyGroup();
    SetActive(false);
    // The next sleep must start from zero, as Init does not reset the counters.
    sleepTimeSecond = 0;
    totalDiedEnemyCount = 0;
    GameManager::SetIsSleepMode(false);
    SetSaveModeState(false);
    kills.Cancel();
}

// The stored settings are only read here, never written. Asleep, the volumes are 0 and the listed
// flags are off whatever is stored; awake, each goes back to its stored value, so a switch the
// player had turned off stays off.
void SleepModePopup::SetSaveModeState(bool isActive) {
    using namespace DeviceSettings;
    Renderer::SetInterval(isActive ? kFramesPerDrawing : 1);
    SoundManager::SetBGMVolume(isActive ? 0 : Volume(kMusicVolume));
    SoundManager::SetSFXVolume(isActive ? 0 : Volume(kEffectVolume));
    for (const Switch& setting : {kDroneSpawnNoti, kChatPreview, kFeverModeEffect, kDamageFont}) {
        setting.drive(!isActive && setting.IsOn());
    }
}

void SleepModePopup::Refresh(int diedEnemyCount) {
    totalDiedEnemyCount += diedEnemyCount;
    const Row<PlayerInfoData> player = PlayerInfo();
    netErrorAlertObj->SetActive(NetConnection::isNeedRestart);
    ShowLine(*currentStageText, "스테이지", CommonUtil::StageAndWave(player->playing_stage, player->playing_wave));
    deviceTimeText->SetText(DeviceTime());
    ShowLine(*healPotionCountText, "보유 회복 물약", player->potion_heal);
    ShowKillsAndTime();
    ShowLine(*isDelegateCompleteText, "파견 상태", DelegationState());
}

Routine SleepModePopup::CoCheckSleepTime() {
    ShowKillsAndTime();
    for (float counted = 0;;) {
        co_await NextFixedStep();
        counted += Time::UnscaledDelta();
        if (counted >= 1) {
            // Subtracting 1 keeps the remainder, so no time is lost to rounding. A step that took
            // 2.5 seconds counts one second and leaves 1.5, and the next step counts another.
            counted -= 1;
            ++sleepTimeSecond;
            ShowKillsAndTime();
        }
    }
}

void SleepModePopup::ShowBossAuto() {
    // Upper case serves both the comparison and the display: a stored "on" becomes "ON" and gets
    // the first colour, while a missing value shows as "OFF" in the second.
    const std::string state = ToUpper(Prefs::GetString("BossAuto", "off"));
    isAutoBossSpawnText->SetText(
        Format("보스 자동 소환 ON/ OFF :  <color={0}>{1}</color>", state == "ON" ? "#1e8a1e" : "#8a1e1e", state));
}

void SleepModePopup::ShowKillsAndTime() {
    ShowLine(*enemyToSleepTimeText, "이인종 처치 수 / 진행 시간",
             Format("{0} / {1}", totalDiedEnemyCount, TimeSpan::FromSeconds(sleepTimeSecond).ToString()));
}

void SleepModePopup::OnPointerUpClose() {
    // Letting go at 0.7 wakes the game; at 0.4 the handle slides back to 0 within a tenth of a
    // second.
    if (unLockSlider->Value() >= kUnlockShare) {
        return Close();
    }
    Tween::Value(unLockSlider, unLockSlider->Value(), 0, kSlideBackSeconds,
                 [this](float value) { unLockSlider->SetValue(value); });
}

void SleepModePopup::CheckToolTipState() {
    PopBubble::Toggle(toolTipObj);
}

void SleepModePopup::OnToolTipClose() {
    PopBubble::Close(toolTipObj);
}

const bool SleepModePopup::kForgottenAtRunEnd = Runs::Restores(totalDiedEnemyCount, sleepTimeSecond);

}  // namespace asteron
