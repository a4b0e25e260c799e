/*
 * Forwards small changes of scale, turn, layout and alpha to nodes and graphics.
 */
#include "ui/node_extensions.h"

#include "engine/canvas/arrangement.h"
#include "engine/graphics/graphic.h"
#include "engine/node.h"

namespace asteron::ExtensionContainer {

void SetScale(const Ref<Node>& node, float uniform) {
    node->SetScale(uniform);
}

void AngleZ(const Ref<Node>& node, float degrees) {
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        // Turns add up along the parents, so theirs are subtracted: 90 wanted below 30 and 20
        // leaves 40.
        degrees -= above->Rotation();
    }
    node->SetRotation(degrees);
}

void RefreshLayout(const Ref<Node>& node) {
    Arrangement::Rebuild(node);
}

void SetAlpha(const Ref<Graphic>& graphic, float alpha) {
    graphic->SetAlpha(alpha);
}

}  // namespace asteron::ExtensionContainer
