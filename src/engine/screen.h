#pragma once

#include "base/event.h"
#include "base/geometry.h"

/// The surface that the game is shown on: the window, or the scripted player's picture.
namespace asteron::Screen {

/// Half the height that the resting camera sees, in world units.
constexpr float kHalfHeight = 5;

extern Event<> resized;

/// In pixels; 1280 × 720 until something sets it.
Vector2 Size();
void SetSize(Vector2 pixels);

/// Width over height.
float Aspect();

/// The part that no notch or rounded corner covers, in pixels from the bottom left. A window has none of those.
Rect SafeArea();

/// What the resting camera sees, in world units; the canvases cover exactly this.
Rect WorldRect();

}  // namespace asteron::Screen
