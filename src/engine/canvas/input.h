#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "base/event.h"
#include "base/geometry.h"
#include "engine/node.h"

namespace asteron {

/// Escape is the back key.
BOOST_DEFINE_ENUM_CLASS(Key, Escape, Enter, Backspace, Delete, Left, Right, Home, End)

/// What the player does. The window or the scripted player queues it, and the next frame begins by handing it out.
namespace Input {

/// Raised for each key that no input field used up.
extern Event<Key> keyPressed;

/// Whether it happened in this frame.
bool WasKeyPressed(Key key);

/// For a window that answers a key itself, as it hears it: what lies under that window does not hear it.
void TakeKey(Key key);
bool WasPointerPressed();

bool IsPointerDown();

/// Where the pointer is on the canvases, in world units.
Vector2 PointerPosition();

/// The node of the handler that the latest press went to; none when it went to none.
Ref<Node> Selected();

/// Positions are pixels from the bottom left of the screen.
void QueuePointerMove(Vector2 pixel);
void QueuePointerDown(Vector2 pixel);
void QueuePointerUp(Vector2 pixel);
void QueueWheel(Vector2 pixel, float notches);
void QueueKey(Key key);

/// Finished characters, and the syllable that the input method is still putting together.
void QueueText(std::string text);
void QueueComposition(std::string text);

/// Between pixels and the canvases' world units.
Vector2 PixelToPoint(Vector2 pixel);
Vector2 PointToPixel(Vector2 point);

/// For the frame loop.
void Dispatch();

}  // namespace Input
}  // namespace asteron
