#pragma once

#include "base/color.h"
#include "engine/sprite.h"

// What the large button and the priced button share.
namespace asteron {

class Image;

enum class BgColorType { Green, Red, Orange, BlueGreen, BlueGray, Purple };

/// White for a value that is no member.
Color ColorOf(BgColorType type);

/// Shows the colourless button in that colour.
void PaintButton(Image& background, Color color);

/// Shows a sprite in its own colours, keeping the opacity.
void PaintButton(Image& background, Sprite sprite);

}  // namespace asteron
