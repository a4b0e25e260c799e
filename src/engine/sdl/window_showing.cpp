#include "engine/sdl/window_showing.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <SDL_syswm.h>

#include "base/log.h"

namespace asteron {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// A window manager maps a new window within a frame or two.
constexpr std::chrono::seconds kAskAgainEvery{2};
constexpr std::chrono::seconds kLongestWait{10};

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// Tells whoever waits for the window to be mapped, as the display server itself would, that it is.
void EndTheWait(Display& display, ::Window window) {
    XEvent event{};
    event.xmap = {.type = MapNotify, .display = &display, .event = window, .window = window};
    XSendEvent(&display, window, False, StructureNotifyMask, &event);
    XFlush(&display);
}

/// Runs while the library waits on its connection, so it speaks through one of its own, opened only once the first
/// question is due. A window manager that was taking over the display when the request came may have dropped it; a new
/// one reaches it once it is up.
void Watch(const std::string& displayName, ::Window window, const std::stop_token& stop) {
    std::mutex lock;
    std::condition_variable_any pause;
    Connection display(nullptr, XCloseDisplay);
    const Stopwatch::time_point start = Stopwatch::now();
    for (std::chrono::seconds waited = kAskAgainEvery; waited <= kLongestWait; waited += kAskAgainEvery) {
        std::unique_lock held(lock);
        pause.wait_until(held, stop, start + waited, [] { return false; });
        if (stop.stop_requested()) {
            return;
        }
        if (!display) {
            display.reset(XOpenDisplay(displayName.c_str()));
            if (!display) {
                Log::Warning("The window is not on screen after {} s, and the display is out of reach", waited.count());
                return;
            }
        }
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display.get(), window, &attributes) != 0 && attributes.map_state == IsUnmapped) {
            Log::Warning("The window is not on screen after {} s; asking the window manager again", waited.count());
            XMapRaised(display.get(), window);
            XFlush(display.get());
        }
    }
    Log::Warning("The window manager has not shown the window in {} s; the game goes on without waiting for it",
                 kLongestWait.count());
    EndTheWait(*display, window);
}

}  // namespace

void ShowWindow(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        SDL_ShowWindow(&window);
        return;
    }
    const std::string display = DisplayString(info.info.x11.display);
    const ::Window id = info.info.x11.window;
    const std::jthread watch([&](const std::stop_token& stop) { Watch(display, id, stop); });
    Log::Info("Asking for the window to be shown");
    SDL_ShowWindow(&window);
}

}  // namespace asteron
