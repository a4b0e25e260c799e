#pragma once

#include <cstdint>

/// The frame loop's clocks, in seconds. Dates come from `Clock`.
namespace asteron::Time {

/// The scaled time that one fixed step stands for.
constexpr float kFixedDelta = 0.02f;

/// Scaled time since the last frame; inside a fixed step, `kFixedDelta`.
float Delta();

/// Real time since the last frame; inside a fixed step, the real time that the step stands for.
float UnscaledDelta();

/// Scaled and real time since the engine started, as of this frame.
double Now();
double RealNow();

int64_t FrameCount();

/// How fast scaled time runs; 0 stops it. It survives a scene change.
float Scale();
void SetScale(float scale);

/// For the frame loop: starts a frame, then hands out the fixed steps that are due until it answers false.
void BeginFrame(float realSeconds);
bool BeginFixedStep();

}  // namespace asteron::Time
