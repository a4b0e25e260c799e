#pragma once

#include <string>

#include "engine/graphics/pictures/bitmap.h"

/// The game's one typeface, with a second behind it for symbols, and the colour emoji. The files are opened on first
/// use; a missing one throws with its name.
namespace asteron::Font {

/// A white character and where its top-left corner lies from the pen, in pixels with y down.
struct Glyph {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// Opens the files now, so that a missing one is reported at the start.
void Open();

bool HasLetter(char32_t code);
bool HasEmoji(char32_t code);

/// How far the pen moves, in font sizes. A character that no typeface has is an empty square.
float Advance(char32_t code);
Glyph RenderLetter(char32_t code, int pixelSize);

/// A square picture of an emoji or a joined sequence of them, in UTF-8; empty when there is none.
Bitmap RenderEmoji(const std::string& sequence);

}  // namespace asteron::Font
