#include "engine/window.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/engine.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text/font.h"
#include "engine/screen.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/window_input.h"
#include "engine/sdl/window_showing.h"

namespace asteron {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// A little under a sixtieth of a second, so that a 60 Hz display sets the pace and not the timer.
constexpr std::chrono::microseconds kShortestFrame{16'000};
/// A desktop may hold up a covered window for seconds. The time is then played in frames of this length, undrawn.
constexpr float kCatchUpFrame = 0.25f;
constexpr int kMostCatchUpFrames = 40;
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

/// Whether a Wayland display could be reached: its socket is handed over, or named by a full path, or lies in the
/// user's runtime folder.
bool CanReachWayland() {
    const auto isFullPath = [](const char* path) { return path != nullptr && path[0] == '/'; };
    return std::getenv("WAYLAND_SOCKET") != nullptr || isFullPath(std::getenv("WAYLAND_DISPLAY")) ||
           isFullPath(std::getenv("XDG_RUNTIME_DIR"));
}

/// SDL tries a Wayland display after X11, and the Wayland library tells the terminal when it has nowhere to look for
/// one: a player without a display would read that before the game's own word. Where none can be reached, SDL tries
/// the others in its own order and leaves Wayland out. A driver that the player chose is kept.
void LeaveOutUnreachableWayland() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || CanReachWayland()) {
        return;
    }
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        if (const std::string_view driver = SDL_GetVideoDriver(index); driver != "wayland") {
            drivers += (drivers.empty() ? "" : ",") + std::string(driver);
        }
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

/// Keeps SDL's video side started.
struct Video {
    Video() {
        LeaveOutUnreachableWayland();
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowSdlError("Cannot open the display");
        }
    }

    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const Window::Options& options) {
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(options.size.x), static_cast<int>(options.size.y),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        ThrowSdlError("Cannot open the window");
    }
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

void HandleEvents(SDL_Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Engine::Quit();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            Window::minimized();
        } else {
            QueueInput(event, window);
        }
    }
}

}  // namespace

struct Window::Parts {
    // Shown once it can be drawn into, as making the renderer may make the window anew.
    explicit Parts(const Options& options)
        : window(OpenWindow(options)), renderer(*window, options.waitsForDisplay), showing(*window) {}

    Video video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlRenderer renderer;
    WindowShowing showing;
};

Event<> Window::minimized;

bool Window::HasDisplay() {
    try {
        const Video video;
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver != "dummy" && driver != "offscreen";
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Window::KeepScreenAwake() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_DisableScreenSaver();
    }
}

Window::Window(const Options& options) : parts(std::make_unique<Parts>(options)) {
    Font::Open();
    Speaker::Open();
    Screen::SetSize(parts->renderer.Size());
}

Window::~Window() {
    Speaker::Close();
}

void Window::Run() {
    for (Stopwatch::time_point last = Stopwatch::now(); !Engine::IsQuitting();) {
        std::this_thread::sleep_until(last + kShortestFrame);
        const Stopwatch::time_point now = Stopwatch::now();
        RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

void Window::RunFrame(float realSeconds) {
    for (int frame = 0; frame < kMostCatchUpFrames && realSeconds > kCatchUpFrame; ++frame) {
        Engine::RunFrame(kCatchUpFrame);
        realSeconds -= kCatchUpFrame;
    }
    SDL_Window& window = *parts->window;
    HandleEvents(window);
    // The player is done with it, even if the game still has a word with the server.
    if (Engine::IsQuitAsked()) {
        parts->showing.StopAsking();
        SDL_HideWindow(&window);
    }
    Screen::SetSize(parts->renderer.Size());
    Engine::RunFrame(realSeconds, [&] {
        const bool isHidden = (SDL_GetWindowFlags(&window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
        if (!isHidden && Renderer::IsFrameDue()) {
            Present(Renderer::Draw());
        }
    });
    FollowFocusedField(window);
}

void Window::Present(const DrawList& frame) {
    parts->renderer.Present(frame);
}

}  // namespace asteron
