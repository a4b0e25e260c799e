/*
 * Builds the node for a figure from its template, after removing the one already there if asked
 * to. The two steps are linked only by the node's name, so children with other names stay.
 */
#include "battle/assets/figure_prefab.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure.h"

namespace asteron {
namespace {

constexpr const char* kNodeName = "Figure";

}  // namespace

Ref<Figure> FigurePrefab::Instantiate(const Ref<Node>& parent) const {
    // Comes before the node is made, so that a missing template leaves no empty node under the
    // parent.
    if (controller == nullptr) {
        return nullptr;
    }
    const Ref<Node> node = Node::Create(kNodeName, parent);
    if (use == Use::Screen) {
        node->SetAnchors({0, 0}, {1, 1});
    }
    if (use != Use::Unit) {
        const Ref<Animator> animator = node->AddComponent<Animator>();
        animator->SetController(controller);
        animator->usesRealTime = use == Use::Screen;
    }
    const Ref<Figure> figure = node->AddComponent<Figure>();
    figure->SetLook(controller);
    return figure;
}

Ref<Figure> FigurePrefab::ReplaceUnder(const Ref<Node>& parent) const {
    for (const Ref<Node>& child : parent->Children()) {
        if (child->Name() == kNodeName) {
            child->DestroyImmediate();
        }
    }
    return Instantiate(parent);
}

}  // namespace asteron
