#pragma once

#include "base/event.h"

/// The frame loop. A window or the scripted player calls `RunFrame`; docs/architecture.md lists what a frame does.
namespace asteron::Engine {

/// Raised once by `Shutdown`, before the scene is destroyed.
extern Event<> quitting;

/// Plays one frame that stands for `realSeconds`. `draw` is called at the frame's drawing point, when there is one.
void RunFrame(float realSeconds, const Action& draw = {});

/// Asks whoever runs the frames to stop.
void Quit();
bool IsQuitting();

/// Destroys every node, with its hooks, saves the stored settings and ends the run: what lived for it is forgotten, so
/// that a test or a benchmark can play another run in the same process as if it were a new one.
void Shutdown();

}  // namespace asteron::Engine
