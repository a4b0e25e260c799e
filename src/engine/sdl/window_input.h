#pragma once

#include <SDL.h>

namespace asteron {

/// Queues a mouse, key or text event for `Input`; any other event is ignored.
void QueueInput(const SDL_Event& event, SDL_Window& window);

/// Runs the input method only while an input field has the keyboard, with its candidate list beside that field.
void FollowFocusedField(SDL_Window& window);

}  // namespace asteron
