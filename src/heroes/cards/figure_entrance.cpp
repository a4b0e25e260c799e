/*
 * Swaps the figure under a node and starts a slide and a fade on the new one.
 */
#include "heroes/cards/figure_entrance.h"

#include "engine/animation/figure.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kSeconds = 0.3f;

}  // namespace

Ref<Figure> SlideInFigure(const Ref<Node>& parent, const FigurePrefab& prefab, float startX) {
    const Ref<Figure> figure = prefab.ReplaceUnder(parent);
    if (figure) {
        // Hidden and moved to startX before the tweens begin, which both run for 0.3 seconds.
        figure->SetAlpha(0);
        figure->node->SetAnchoredPosition({startX, 0});
        Tween::AnchoredX(figure->node, 0, kSeconds).SetEase(Ease::OutQuint);
        Tween::Fade(figure, 1, kSeconds);
    }
    return figure;
}

}  // namespace asteron
