#include "engine/sdl/window_showing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <SDL_syswm.h>
#include <X11/Xutil.h>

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

/// Whether the window manager has the window: mapped, or kept in a state of its own, such as minimised, that it marks
/// on the window. Asking again would bring a minimised window back.
bool IsTaken(Display& display, ::Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(&display, window, &attributes) == 0 || attributes.map_state != IsUnmapped) {
        return true;
    }
    const Atom stateName = XInternAtom(&display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    const bool isRead = XGetWindowProperty(&display, window, stateName, 0, 1, False, stateName, &type, &format, &count,
                                           &left, &value) == Success;
    const std::unique_ptr<unsigned char, decltype(&XFree)> held(value, XFree);
    long state = WithdrawnState;
    if (isRead && type == stateName && format == 32 && count == 1) {
        std::memcpy(&state, value, sizeof state);  // Xlib hands 32-bit items over as longs
    }
    return state != WithdrawnState;
}

void AskToShow(Display& display, ::Window window) {
    XMapRaised(&display, window);
    XFlush(&display);
}

/// Waits until the time comes or the watch is stopped; says whether it goes on.
bool PauseUntil(Stopwatch::time_point due, const std::stop_token& stop) {
    std::mutex lock;
    std::condition_variable_any pause;
    std::unique_lock held(lock);
    pause.wait_until(held, stop, due, [] { return false; });
    return !stop.stop_requested();
}

/// Once the game has gone on, asks at the same pace, silently, until the window manager has taken the window. One that
/// holds the requests made while it was starting answers when another one reaches it.
void AskUntilTaken(Display& display, ::Window window, const std::stop_token& stop, Stopwatch::time_point start) {
    while (PauseUntil(Stopwatch::now() + kAskAgainEvery, stop)) {
        if (IsTaken(display, window)) {
            const auto waited = std::chrono::duration_cast<std::chrono::seconds>(Stopwatch::now() - start);
            Log::Info("The window manager took the window after {} s", waited.count());
            return;
        }
        AskToShow(display, window);
    }
}

/// Runs while the library waits on its connection, so it speaks through one of its own, opened only once the first
/// question is due. A window manager that was taking over the display when the request came may have dropped it; a new
/// one reaches it once it is up.
void Watch(const std::string& displayName, ::Window window, const std::stop_token& stop,
           std::atomic<bool>& hasEndedTheWait) {
    Connection display(nullptr, XCloseDisplay);
    const Stopwatch::time_point start = Stopwatch::now();
    for (std::chrono::seconds waited = kAskAgainEvery; waited <= kLongestWait;) {
        if (!PauseUntil(std::min(start + waited, Stopwatch::now() + kHeedStopWithin), stop)) {
            return;
        }
        const bool isStopping = heldStop != 0;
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
            hasEndedTheWait = true;
            EndTheWait(*display, window);
            return;
        }
        if (!IsTaken(*display, window)) {
            Log::Warning("The window is not on screen after {} s; asking the window manager again", waited.count());
            AskToShow(*display, window);
        }
        waited += kAskAgainEvery;
    }
    Log::Warning(
        "The window manager has not shown the window in {} s; the game goes on without waiting for it and "
        "keeps asking",
        kLongestWait.count());
    hasEndedTheWait = true;
    EndTheWait(*display, window);
    AskUntilTaken(*display, window, stop, start);
}

}  // namespace

WindowShowing::WindowShowing(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        SDL_ShowWindow(&window);
        return;
    }
    const std::string display = DisplayString(info.info.x11.display);
    const ::Window id = info.info.x11.window;
    const StopRequests stopRequests;
    asking =
        std::jthread([this, display, id](const std::stop_token& stop) { Watch(display, id, stop, hasEndedTheWait); });
    Log::Info("Asking for the window to be shown");
    SDL_ShowWindow(&window);
    // Mapped: the window manager has it, and there is nothing more to ask.
    if (!hasEndedTheWait) {
        StopAsking();
    }
}

void WindowShowing::StopAsking() {
    if (asking.joinable()) {
        asking.request_stop();
        asking.join();
    }
}

}  // namespace asteron
