#pragma once

#include <atomic>
#include <thread>

#include <SDL.h>

namespace asteron {

/// Puts a window made hidden on screen. On X11 the library waits, without a time limit, until the window is mapped;
/// a window manager that is starting at that moment can drop the request, or hold it unanswered until something else
/// reaches it, so it is asked again, and after a while the wait is ended and the game goes on. The asking goes on
/// behind the game until the window manager has taken the window, as one that is slow to start may answer none of the
/// requests made before it was up.
class WindowShowing {
public:
    explicit WindowShowing(SDL_Window& window);
    WindowShowing(const WindowShowing&) = delete;
    WindowShowing& operator=(const WindowShowing&) = delete;
    /// Stops the asking before the window goes.
    ~WindowShowing() = default;

    /// Stops the asking; for a game that hides its window itself, which no later ask may show again.
    void StopAsking();

private:
    /// Set once the watch has ended the library's wait itself, so that it goes on asking after the game does.
    std::atomic<bool> hasEndedTheWait{false};
    std::jthread asking;
};

}  // namespace asteron
