#pragma once

#include <SDL.h>

namespace asteron {

/// Puts a window made hidden on screen. On X11 the library waits, without a time limit, until the window is mapped;
/// a window manager that is starting at that moment can drop the request, so it is asked again, and after a while the
/// wait is ended and the game goes on, its window to come when the window manager shows it.
void ShowWindow(SDL_Window& window);

}  // namespace asteron
