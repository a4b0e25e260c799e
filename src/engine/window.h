#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "base/geometry.h"

namespace asteron {

struct DrawList;

/// The game's resizable window and its real-time loop. It keeps `Screen` at its size, feeds `Input`, and holds the
/// audio device open while it lives.
class Window {
public:
    struct Options {
        std::string title = "Asteron";
        Vector2 size{1280, 720};
        /// Off for benchmarks: a frame is then presented without waiting for the display's refresh.
        bool waitsForDisplay = true;
    };

    /// Raised when the player minimises it.
    static Event<> minimized;

    /// Whether there is a display that a person could see a window on.
    static bool HasDisplay();

    /// Holds off the screen saver from now on; without a window it does nothing.
    static void KeepScreenAwake();

    /// Throws when it cannot be opened or a font is missing.
    explicit Window(const Options& options);
    ~Window();

    /// Runs frames in real time until the player closes it or the game quits. While it is hidden the game goes on and
    /// nothing is drawn.
    void Run();

    /// One turn of that loop, standing for `realSeconds`, without the wait.
    void RunFrame(float realSeconds);

    /// Hands a finished frame to SDL; a benchmark replays a copy of `Renderer::Draw()` with it.
    void Present(const DrawList& frame);

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace asteron
