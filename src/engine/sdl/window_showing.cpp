#include "engine/sdl/window_showing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstddef>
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
/// How soon a player who stops the game during the wait is heard.
constexpr std::chrono::milliseconds kHeedStopWithin{100};

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// Tells whoever waits for the window to be mapped, as the display server itself would, that it is.
void EndTheWait(Display& display, ::Window window) {
    XEvent event{};
    event.xmap = {.type = MapNotify, .display = &display, .event = window, .window = window};
    XSendEvent(&display, window, False, StructureNotifyMask, &event);
    XFlush(&display);
}

/// The library turns a request to stop into a quit event that only the frame loop reads, so while it waits for the
/// window such a request is held here, ends the wait, and is then passed on to the library as it came.
std::atomic<int> heldStop{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

class StopRequests {
public:
    StopRequests() {
        heldStop = 0;
        struct sigaction hold{};
        hold.sa_handler = [](int signal) { heldStop = signal; };
        sigemptyset(&hold.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &hold, &earlier[i]);
        }
    }
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;
    ~StopRequests() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &earlier[i], nullptr);
        }
        if (heldStop != 0) {
            std::raise(heldStop);
        }
    }

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM};
    std::array<struct sigaction, kSignals.size()> earlier{};
};

/// Runs while the library waits on its connection, so it speaks through one of its own, opened only once the first
/// question is due. A window manager that was taking over the display when the request came may have dropped it; a new
/// one reaches it once it is up.
void Watch(const std::string& displayName, ::Window window, const std::stop_token& stop) {
    std::mutex lock;
    std::condition_variable_any pause;
    Connection display(nullptr, XCloseDisplay);
    const Stopwatch::time_point start = Stopwatch::now();
    for (std::chrono::seconds waited = kAskAgainEvery; waited <= kLongestWait;) {
        std::unique_lock held(lock);
        pause.wait_until(held, stop, std::min(start + waited, Stopwatch::now() + kHeedStopWithin),
                         [] { return false; });
        const bool isStopping = heldStop != 0;
        if (stop.stop_requested()) {
            return;
        }
        if (!isStopping && Stopwatch::now() < start + waited) {
            continue;
        }
        if (!display) {
            display.reset(XOpenDisplay(displayName.c_str()));
            if (!display) {
                Log::Warning("The window is not on screen after {} s, and the display is out of reach", waited.count());
                return;
            }
        }
        if (isStopping) {
            Log::Info("The game was asked to stop while its window was being shown");
            EndTheWait(*display, window);
            return;
        }
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display.get(), window, &attributes) != 0 && attributes.map_state == IsUnmapped) {
            Log::Warning("The window is not on screen after {} s; asking the window manager again", waited.count());
            XMapRaised(display.get(), window);
            XFlush(display.get());
        }
        waited += kAskAgainEvery;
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
    const StopRequests stopRequests;
    const std::jthread watch([&](const std::stop_token& stop) { Watch(display, id, stop); });
    Log::Info("Asking for the window to be shown");
    SDL_ShowWindow(&window);
}

}  // namespace asteron
