#pragma once

#include "base/event.h"

/// The frame loop. A window or the scripted player calls `RunFrame`; docs/architecture.md lists what a frame does.
namespace asteron::Engine {

/// Raised once by `Shutdown`, before the scene is destroyed.
extern Event<> quitting;

/// Plays one frame that stands for `realSeconds`. `draw` is called at the frame's drawing point, when there is one.
void RunFrame(float realSeconds, const Action& draw = {});

/// Raised by the first `Quit`, for what has to reach the server before the game ends.
extern Event<> quitAsked;

/// Asks whoever runs the frames to stop: at the end of the first frame in which no `QuitHold` lives, or a few
/// seconds after the ask.
void Quit();
bool IsQuitAsked();
/// Whether the frames are to stop now.
bool IsQuitting();

/// Holds back the end that `Quit` asked for, for as long as it lives.
class QuitHold {
public:
    QuitHold();
    QuitHold(const QuitHold&) = delete;
    QuitHold& operator=(const QuitHold&) = delete;
    ~QuitHold();
};

/// Destroys every node, with its hooks, saves the stored settings and ends the run: what lived for it is forgotten, so
/// that a test or a benchmark can play another run in the same process as if it were a new one.
void Shutdown();

}  // namespace asteron::Engine
