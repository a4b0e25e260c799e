#include "engine/game_time.h"

#include <algorithm>

#include "base/runs.h"

namespace asteron::Time {
namespace {

/// The most game time that one frame catches up on after a stall, so that a slow frame cannot feed the next.
constexpr float kLongestFrame = 1.0f / 3;

/// Frames of exactly one step must not lose a step to rounding.
constexpr double kStepSlack = 1e-6;

float scale = 1;
float frameScale = 1;
float delta = 0;
float unscaledDelta = 0;
double now = 0;
double realNow = 0;
double unsteppedTime = 0;
int64_t frameCount = 0;
bool isInFixedStep = false;

[[maybe_unused]] const bool kForgottenAtRunEnd =
    Runs::Restores(scale, frameScale, delta, unscaledDelta, now, realNow, unsteppedTime, frameCount, isInFixedStep);

}  // namespace

float Delta() {
    return isInFixedStep ? kFixedDelta : delta;
}

float UnscaledDelta() {
    return isInFixedStep && frameScale > 0 ? kFixedDelta / frameScale : unscaledDelta;
}

double Now() {
    return now;
}

double RealNow() {
    return realNow;
}

int64_t FrameCount() {
    return frameCount;
}

float Scale() {
    return scale;
}

void SetScale(float newScale) {
    scale = std::max(newScale, 0.0f);
}

void BeginFrame(float realSeconds) {
    ++frameCount;
    frameScale = scale;
    unscaledDelta = realSeconds;
    delta = std::min(realSeconds, kLongestFrame) * scale;
    now += delta;
    realNow += realSeconds;
    unsteppedTime += delta;
}

bool BeginFixedStep() {
    isInFixedStep = unsteppedTime + kStepSlack >= kFixedDelta;
    if (isInFixedStep) {
        unsteppedTime -= kFixedDelta;
    }
    return isInFixedStep;
}

}  // namespace asteron::Time
