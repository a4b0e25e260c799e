#pragma once

#include <span>

#include "engine/graphics/effects.h"
#include "engine/graphics/text/text_layout.h"

namespace asteron {

class Painter;

struct TextColors {
    /// A colour tag replaces its hue; its opacity holds for the outline and for tagged letters too.
    Color color;
    Outline outline;
    Gradient gradient;
};

void PaintText(Painter& painter, std::span<const Letter> letters, const TextLayout& layout, const TextColors& colors);

}  // namespace asteron
