/*
 * Drives three endless mark animations that begin when their component is enabled. The boss mark
 * starts a fresh pair of tweens from a routine on each round, while the marker and the arrow each
 * rely on a single yoyo tween.
 */
#include "ui/effects/looping_tweeners.h"

#include "engine/graphics/graphic.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kPulseFromScale = 0.8f;
constexpr float kPulseToScale = 1.2f;
constexpr float kPulseSwellSeconds = 0.6f;
constexpr float kPulseFadeSeconds = 0.7f;
// Has to outlast the 0.6 and 0.7 second tweens, so that both are over when ShowAtRest resets the
// mark. It stays invisible for the last 0.3 seconds.
constexpr float kPulsePeriodSeconds = 1;

constexpr float kMarkerLowY = 4.2f;
constexpr float kMarkerHighY = 4.5f;
constexpr float kMarkerLegSeconds = 0.2f;

}  // namespace

DESCRIBE(BossOnTweener) {
    FIELDS(image);
    PROPERTIES(startDelay);
}

void BossOnTweener::OnEnable() {
    ShowAtRest();
    Delay::Action(startDelay, WhileAlive([this] { RestartRoutine("CoTween", CoTween()); }));
}

void BossOnTweener::OnDisable() {
    StopRoutine("CoTween");
    // Stopping the routine would still leave its latest tweens running.
    Tween::KillAll(node);
    Tween::KillAll(image);
}

void BossOnTweener::ShowAtRest() {
    node->SetScale(kPulseFromScale);
    image->SetColor(kWhite);
}

Routine BossOnTweener::CoTween() {
    while (true) {
        ShowAtRest();
        Tween::Scale(node, kPulseToScale, kPulseSwellSeconds);
        Tween::Fade(image, 0, kPulseFadeSeconds);
        co_await Seconds(kPulsePeriodSeconds);
    }
}

DESCRIBE(MarkerTweener) {}

void MarkerTweener::OnEnable() {
    node->SetLocalPosition({0, kMarkerLowY});
    // A full bob is two legs, 4.2 to 4.5 and back, in 0.4 seconds.
    Tween::LocalMoveY(node, kMarkerHighY, kMarkerLegSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void MarkerTweener::OnDisable() {
    Tween::KillAll(node);
}

DESCRIBE(ArrowUITweener) {
    PROPERTIES(endValue, duration);
}

void ArrowUITweener::OnEnable() {
    node->SetLocalY(0);
    // Ends the loop of an earlier enable, since a second endless tween would compete with it for
    // the same position.
    Tween::KillAll(node);
    Tween::LocalMoveY(node, endValue, duration).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace asteron
