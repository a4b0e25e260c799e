#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/graphics/pictures/bitmap.h"

namespace asteron {

/// Frees an SDL object with the library's own function.
template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

template <class Object, auto Free>
using SdlPointer = std::unique_ptr<Object, SdlDeleter<Free>>;

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

/// Throws `what` together with SDL's own reason.
[[noreturn]] void ThrowSdlError(std::string_view what);

Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace asteron
