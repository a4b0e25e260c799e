/*
 * Turns SDL's mouse, key and text events into calls on `Input`, and starts and stops SDL's text
 * input as the focus moves between fields. Positions go through `WindowToPixels` on the way in,
 * and through its inverse when the field's place is told to SDL. The transform is worked out anew
 * on each use, so it follows a resized window.
 */
#include "engine/sdl/window_input.h"

#include <map>

#include "engine/canvas/input.h"
#include "engine/canvas/input_field.h"
#include "engine/screen.h"

namespace asteron {
namespace {

// A key that is not listed here is dropped by `QueueKey`; typed characters arrive as text events
// instead.
const std::map<SDL_Keycode, Key> kKeys{
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_DELETE, Key::Delete},  {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

/// From the window's points, y down, to the screen's pixels, y up. A dense display has several pixels to a point.
Transform WindowToPixels(SDL_Window& window) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    // With a window of 800 by 600 points and a screen of 1600 by 1200 pixels, y = 0 goes to 1200
    // and y = 600 to 0, at two pixels to a point.
    return Transform::Of({0, Screen::Size().y}, 0, {Screen::Size().x / width, -Screen::Size().y / height});
}

Vector2 PixelAt(SDL_Window& window, int x, int y) {
    // The half aims at the middle of the point: in that window, y = 599 becomes 1200 - 599.5 * 2 =
    // 1.
    return WindowToPixels(window).Apply(Vector2{x + 0.5f, y + 0.5f});
}

void QueueButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    if (event.button == SDL_BUTTON_LEFT) {
        (event.state == SDL_PRESSED ? Input::QueuePointerDown
                                    : Input::QueuePointerUp)(PixelAt(window, event.x, event.y));
    }
}

void QueueKey(const SDL_KeyboardEvent& event) {
    // Enter is held back in the same way, while Backspace, Delete and the arrows go on repeating.
    const auto key = kKeys.find(event.keysym.sym);
    // Holding Escape must not close one popup after another.
    if (key != kKeys.end() && (event.repeat == 0 || (key->second != Key::Escape && key->second != Key::Enter))) {
        Input::QueueKey(key->second);
    }
}

}  // namespace

void QueueInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Input::QueuePointerMove(PixelAt(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return QueueButton(event.button, window);
        case SDL_MOUSEWHEEL:
            return Input::QueueWheel(PixelAt(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYDOWN:
            return QueueKey(event.key);
        case SDL_TEXTINPUT:
            return Input::QueueText(event.text.text);
        case SDL_TEXTEDITING:
            return Input::QueueComposition(event.edit.text);
        default:
            return;
    }
}

// Meant to be called again and again, as it compares the focus with that of the call before. When
// the focus jumps from one field to another, a single call stops the input for the old field and
// starts it for the new one.
void FollowFocusedField(SDL_Window& window) {
    static Ref<InputField> followed;
    const Ref<InputField> field = InputField::Focused();
    // Stopping also drops a half-made syllable, which belongs to the field that was left.
    if (SDL_IsTextInputActive() && (!field || field != followed)) {
        SDL_StopTextInput();
    }
    followed = field;
    if (field && !SDL_IsTextInputActive()) {
        const Rect world = field->node->WorldRect();
        // SDL wants the area in window points, so the field goes from world to pixels and then
        // back through the inverse.
        const Rect area = WindowToPixels(window).Inverse().Apply(
            Rect{Input::PointToPixel(world.min), Input::PointToPixel(world.max)});
        const SDL_Rect rect{static_cast<int>(area.min.x), static_cast<int>(area.min.y), static_cast<int>(area.Size().x),
                            static_cast<int>(area.Size().y)};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&rect);
    }
}

}  // namespace asteron
