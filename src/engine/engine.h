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

/// Destroys every node, with its hooks, and saves the stored settings.
void Shutdown();

}  // namespace asteron::Engine
