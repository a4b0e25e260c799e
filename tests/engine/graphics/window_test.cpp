/*
 * Drives a window on SDL's dummy video driver and checks how its frames relate to drawing, game
 * time and events. A graphic that counts its draws shows when something was painted, and events
 * pushed into SDL's queue take effect in the next frame run. The final test uses no fixture and
 * asks for a display with the environment variables removed.
 */
#include "engine/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/canvas/input.h"
#include "engine/engine.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/renderer.h"
#include "engine/screen.h"

namespace asteron {
namespace {

struct DrawCounter : Graphic {
    void Draw(Painter&, const Rect&) override { ++count; }

    int count = 0;
};

class WindowLoop : public testing::Test {
protected:
    // Runs as the argument of the window's initializer, so the drivers are chosen before the
    // window exists.
    static Window::Options Unseen() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        return {.size = {640, 360}, .waitsForDisplay = false};
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            window.RunFrame(0.02f);
        }
    }

    Window window{Unseen()};
};

TEST_F(WindowLoop, DrawsAtTheIntervalAndLosesNoTimeWhileHiddenOrHeldUp) {
    const Ref<DrawCounter> drawn = Node::Create("Counter")->AddComponent<DrawCounter>();
    Renderer::SetInterval(3);
    RunFrames(9);
    EXPECT_EQ(drawn->count, 3);

    Renderer::SetInterval(1);
    SDL_HideWindow(SDL_GetWindowFromID(1));
    const double before = Time::Now();
    RunFrames(5);
    window.RunFrame(3);
    EXPECT_EQ(drawn->count, 3);
    // Five frames of 0.02 and one of 3 make 3.1: the clock advances in full though nothing is
    // drawn.
    EXPECT_NEAR(Time::Now() - before, 3.1, 0.001);
}

TEST_F(WindowLoop, EventsReachTheGame) {
    EXPECT_FALSE(Window::HasDisplay());
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 800, 600);
    RunFrames(1);
    EXPECT_EQ(Screen::Size(), (Vector2{800, 600}));

    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 460, .y = 60}});
    RunFrames(1);
    EXPECT_TRUE(Input::IsPointerDown());
    // The click is 60 pixels right of the centre (400, 300) and 240 above it; at 60 pixels a unit
    // that is (1, 4).
    EXPECT_NEAR(Input::PointerPosition().x, 1, 0.02);
    EXPECT_NEAR(Input::PointerPosition().y, 4, 0.02);

    // The second event is the keyboard's auto-repeat, which must not count as a new press.
    for (const Uint8 repeat : {0, 1}) {
        Push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
        RunFrames(1);
        EXPECT_EQ(Input::WasKeyPressed(Key::Escape), repeat == 0);
    }

    Push({.type = SDL_QUIT});
    window.Run();
    EXPECT_TRUE(Engine::IsQuitting());
}

// Without a display the game says so in one line of its own; no display server that cannot be there is asked first.
TEST(Window, LooksForNoDisplayThatCannotBeThere) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"}) {
        unsetenv(name);
    }
    testing::internal::CaptureStderr();
    const bool hasDisplay = Window::HasDisplay();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(hasDisplay);
}

}  // namespace
}  // namespace asteron
