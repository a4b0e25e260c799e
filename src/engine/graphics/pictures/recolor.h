#pragma once

#include "engine/graphics/pictures/picture.h"

namespace asteron {

/// Applies the colour options of a layer; opacity is left alone.
void Recolor(Bitmap& bitmap, const PictureLayer& layer);

void Fade(Bitmap& bitmap, float opacity);

}  // namespace asteron
