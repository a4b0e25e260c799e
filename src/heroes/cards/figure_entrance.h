#pragma once

#include "battle/assets/figure_prefab.h"

namespace asteron {

/// Shows a hero's figure under `parent`, in place of the one before, sliding and fading in from the left. Without a
/// template it only removes the old one.
Ref<Figure> SlideInFigure(const Ref<Node>& parent, const FigurePrefab& prefab, float startX = -250);

}  // namespace asteron
