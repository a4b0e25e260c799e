#pragma once

#include "engine/ref.h"

namespace asteron {

struct AnimatorController;
class Figure;
class Node;

/// A template from which a hero's or a pet's figure is made; or none.
struct FigurePrefab {
    enum class Use {
        /// Posed by the animator of the battle unit that it is put under.
        Unit,
        /// In the world, with an animator of its own.
        World,
        /// On a canvas: it fills its parent's height, and keeps moving while the game is stopped.
        Screen,
    };

    explicit operator bool() const { return controller != nullptr; }

    /// Makes a node named "Figure" as the last child of `parent`; none for no template.
    Ref<Figure> Instantiate(const Ref<Node>& parent) const;

    /// The same, in place of the figure that was made there before.
    Ref<Figure> ReplaceUnder(const Ref<Node>& parent) const;

    const AnimatorController* controller = nullptr;
    Use use = Use::Unit;
};

}  // namespace asteron
