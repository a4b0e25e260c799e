/*
 * Turns queued window events into calls on pointer handlers, the focused input field and key
 * listeners. The Queue functions only append actions, and Dispatch runs them in order, once per
 * frame. Pointer actions share `pointer` and `touch`: a press picks the handler, moves may turn it
 * into a drag, and the release ends both. The query functions read what the actions of the latest
 * Dispatch left behind.
 */
#include "engine/canvas/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/runs.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/screen_map.h"
#include "engine/screen.h"

namespace asteron::Input {
namespace {

/// How far the pointer may wander, in world units, before a tap becomes a drag.
constexpr float kDragThreshold = 0.15f;

/// One press, from down to up.
struct Touch {
    bool isDown = false;
    Vector2 start;
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> dragged;
};

std::vector<Action> queue;
std::vector<Key> keysOfFrame;
// Stays set until the next Dispatch, so a tap that goes down and up within one frame is still
// noticed, though IsPointerDown is false again by then.
bool wasPointerPressed = false;
Vector2 pointer;
Touch touch;
Ref<Node> selected;

// The constant exists only so that this call runs during start-up. It stands below the variables
// it takes because globals in one file are initialized in order.
[[maybe_unused]] const bool kForgottenAtRunEnd =
    Runs::Restores(queue, keysOfFrame, wasPointerPressed, pointer, touch, selected);

/// Runs one hook of a handler, if that is still there.
template <class... Args>
void Tell(const Ref<PointerHandler>& handler, void (PointerHandler::*hook)(Args...), Args... arguments) {
    if (handler) {
        Guarded([&] { (*handler.*hook)(arguments...); });
    }
}

Ref<PointerHandler> HandlerAtPointer() {
    return ScreenMap().HandlerAt(pointer);
}

Ref<PointerHandler> HandlerAbove(const PointerHandler& handler) {
    return HandlerOf(handler.node->Parent());
}

// Offers the drag to the pressed handler and then to those above it, until one wants it. If none
// does, `dragged` stays empty and the next move asks again.
void BeginDragIfWanted() {
    Ref<PointerHandler> handler = touch.pressed;
    while (handler && !handler->WantsDrag(pointer - touch.start)) {
        handler = HandlerAbove(*handler);
    }
    touch.dragged = handler;
    // The drag went to a handler further up, so the pressed one is let go now. Emptying `pressed`
    // keeps Release from telling it twice or counting a click.
    if (handler && handler != touch.pressed) {
        Tell(std::exchange(touch.pressed, nullptr), &PointerHandler::OnPointerUp);
    }
    Tell(handler, &PointerHandler::OnBeginDrag, touch.start);
}

void Move(Vector2 pixel) {
    pointer = PixelToPoint(pixel);
    if (touch.isDown && !touch.dragged && (pointer - touch.start).Length() > kDragThreshold) {
        BeginDragIfWanted();
    }
    Tell(touch.dragged, &PointerHandler::OnDrag, pointer);
}

void Release() {
    // Emptied before any hook runs, so a hook already sees the pointer as up.
    const Touch ended = std::exchange(touch, {});
    // Decided before the hooks, which may change what lies under the pointer.
    const bool isClick = ended.pressed && !ended.dragged && HandlerAtPointer() == ended.pressed;
    Tell(ended.dragged, &PointerHandler::OnEndDrag);
    Tell(ended.pressed, &PointerHandler::OnPointerUp);
    if (isClick) {
        Tell(ended.pressed, &PointerHandler::OnPointerClick);
    }
}

void Press(Vector2 pixel) {
    // A window can lose a release, and a held button must not stay held.
    Tell(touch.dragged, &PointerHandler::OnEndDrag);
    Tell(touch.pressed, &PointerHandler::OnPointerUp);

    pointer = PixelToPoint(pixel);
    wasPointerPressed = true;
    touch = {.isDown = true, .start = pointer, .pressed = HandlerAtPointer()};
    selected = touch.pressed ? touch.pressed->node : nullptr;
    // Blurs before the new handler hears of the press, so the old field's onEndEdit comes first. A
    // press on the field itself keeps the focus.
    if (const Ref<InputField> field = InputField::Focused(); field && field->node != selected) {
        Guarded([&] { field->Blur(); });
    }
    Tell(touch.pressed, &PointerHandler::OnPointerDown, pointer);
}

void TurnWheel(float notches) {
    Ref<PointerHandler> handler = HandlerAtPointer();
    while (handler && !handler->OnWheel(notches)) {
        handler = HandlerAbove(*handler);
    }
}

// Enter pressed in a field still shows up in WasKeyPressed, but keyPressed is raised only when no
// field has the focus.
void PressKey(Key key) {
    const Ref<InputField> field = InputField::Focused();
    // In a field, the back key only ends the editing.
    if (!field || key != Key::Escape) {
        keysOfFrame.push_back(key);
    }
    if (field) {
        field->PressKey(key);
    } else {
        keyPressed(key);
    }
}

void QueueForField(void (InputField::*edit)(std::string_view), std::string text) {
    // The field is looked up when the action runs, so text queued after a press reaches the field
    // which that press focused. Without a focused field the text is dropped.
    queue.push_back([edit, text = std::move(text)] {
        if (const Ref<InputField> field = InputField::Focused()) {
            (*field.*edit)(text);
        }
    });
}

}  // namespace

Event<Key> keyPressed;

bool WasKeyPressed(Key key) {
    return std::ranges::find(keysOfFrame, key) != keysOfFrame.end();
}

void TakeKey(Key key) {
    std::erase(keysOfFrame, key);
}

bool WasPointerPressed() {
    return wasPointerPressed;
}

bool IsPointerDown() {
    return touch.isDown;
}

Vector2 PointerPosition() {
    return pointer;
}

Ref<Node> Selected() {
    return selected;
}

void QueuePointerMove(Vector2 pixel) {
    queue.push_back([pixel] { Move(pixel); });
}

void QueuePointerDown(Vector2 pixel) {
    queue.push_back([pixel] { Press(pixel); });
}

void QueuePointerUp(Vector2 pixel) {
    // Release looks under `pointer`, so the move has to run first; it may also still start a drag.
    QueuePointerMove(pixel);
    queue.push_back(Release);
}

void QueueWheel(Vector2 pixel, float notches) {
    QueuePointerMove(pixel);
    queue.push_back([notches] { TurnWheel(notches); });
}

void QueueKey(Key key) {
    queue.push_back([key] { PressKey(key); });
}

void QueueText(std::string text) {
    QueueForField(&InputField::Insert, std::move(text));
}

void QueueComposition(std::string text) {
    QueueForField(&InputField::Compose, std::move(text));
}

Vector2 PixelToPoint(Vector2 pixel) {
    const Rect view = Screen::WorldRect();
    // One scale, taken from the height, serves both axes: with 1000 pixels for 10 units, pixel
    // (500, 250) lies (5, 2.5) from the view's corner.
    return view.min + pixel * (view.Size().y / Screen::Size().y);
}

Vector2 PointToPixel(Vector2 point) {
    const Rect view = Screen::WorldRect();
    return (point - view.min) * (Screen::Size().y / view.Size().y);
}

void Dispatch() {
    keysOfFrame.clear();
    wasPointerPressed = false;
    // The queue is emptied first, so actions queued by a handler wait for the next Dispatch
    // instead of changing the list during the loop.
    for (const Action& event : std::exchange(queue, {})) {
        Guarded(event);
    }
}

}  // namespace asteron::Input
