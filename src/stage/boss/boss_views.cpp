/*
 * Shows what callers pass in on three parts of the boss fight's display: the call button, the
 * warning banner and the timer. The button also keeps a delayed tooltip, which ShowCallable starts
 * and HideCallable cancels, while the banner hides itself when its slide ends.
 */
#include "stage/boss/boss_views.h"

#include <algorithm>

#include "base/format.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/contents_color.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr int kLastToolTipStage = 100005;
constexpr float kToolTipAfterSeconds = 31;
constexpr float kToolTipScaleSeconds = 0.5f;

constexpr float kWarningFromX = 700;
constexpr float kWarningToX = 200;
constexpr float kWarningSeconds = 1.8f;
constexpr float kWarningBlinkSeconds = 0.3f;
// Six legs of 0.3 s fill the 1.8 s of the slide, and an even count of yoyo legs ends at alpha 0.
constexpr int kWarningBlinkLegs = 6;

}  // namespace

DESCRIBE(BossButtonView) {
    FIELDS(bossButtonFillImage, bossButtonEffectObj, waveCountText, bossBtnToolTip);
}

void BossButtonView::ShowWaves(int curWaveCount, int bossWaveCount) {
    waveCountText->SetText(Format("{0}/{1}", std::min(curWaveCount, bossWaveCount), bossWaveCount));
    // Wave 3 of 10 leaves a shade of 0.7; 12 of 10 would give -0.2 and is clamped to 0. A total of
    // zero counts as passed, which avoids the division.
    const float passed = bossWaveCount > 0 ? static_cast<float>(curWaveCount) / static_cast<float>(bossWaveCount) : 1;
    bossButtonFillImage->SetFillAmount(std::clamp(1 - passed, 0.0f, 1.0f));
}

void BossButtonView::ShowCallable() {
    bossButtonEffectObj->SetActive(true);
    // A repeated call while the wait is running does not start it over, or the tooltip would keep
    // being put off.
    if (std::stoi(PlayerInfo()->playing_stage) <= kLastToolTipStage &&
        !IsRoutineRunning("CoBossBtnActiveAfterCheckTime")) {
        StartRoutine("CoBossBtnActiveAfterCheckTime", CoBossBtnActiveAfterCheckTime());
    }
}

void BossButtonView::HideCallable() {
    bossButtonEffectObj->SetActive(false);
    ResetBossBtnToolTip();
}

void BossButtonView::ResetBossBtnToolTip() {
    StopRoutine("CoBossBtnActiveAfterCheckTime");
    ScaleToolTip(0);
}

Routine BossButtonView::CoBossBtnActiveAfterCheckTime() {
    co_await RealSeconds(kToolTipAfterSeconds);
    ScaleToolTip(1);
}

void BossButtonView::ScaleToolTip(float scale) {
    tweener.Kill();
    tweener = Tween::Scale(bossBtnToolTip, scale, kToolTipScaleSeconds);
}

DESCRIBE(BossWarningView) {
    FIELDS(bossWarningImage);
}

void BossWarningView::Show() {
    SoundManager::PlaySFX(SFXType::ef_boss_warning);
    const Ref<Node> banner = bossWarningImage->node;
    // The slide runs on the node and the fade on the image, so both are cleared; a leftover slide
    // would hide the banner in the middle of a new showing.
    Tween::KillAll(banner);
    Tween::KillAll(bossWarningImage);
    banner->SetAnchoredPosition({kWarningFromX, 0});
    bossWarningImage->SetColor(kWhite.WithAlpha(0));
    banner->SetActive(true);
    Tween::Fade(bossWarningImage, 1, kWarningBlinkSeconds).SetLoops(kWarningBlinkLegs, LoopType::Yoyo);
    Tween::AnchoredX(banner, kWarningToX, kWarningSeconds).OnComplete([banner] { banner->SetActive(false); });
}

DESCRIBE(BattleTimerView) {
    FIELDS(timeText);
}

void BattleTimerView::ShowTime(float seconds, bool isUrgent) {
    timeText->SetText(ToString(seconds, "N2"));
    timeText->SetColor(isUrgent ? ContentsColor::RED : ContentsColor::WHITE);
}

}  // namespace asteron
