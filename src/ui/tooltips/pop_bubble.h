#pragma once

#include "engine/ref.h"

namespace asteron {

class Node;

/// A help bubble laid out in a screen's own layout, which grows out of nothing when its button is tapped.
namespace PopBubble {

/// Grows `bubble` open, or shrinks it away when it is open already.
void Toggle(const Ref<Node>& bubble);

/// Shrinks `bubble` away and hides it; nothing happens while it is hidden.
void Close(const Ref<Node>& bubble);

}  // namespace PopBubble
}  // namespace asteron
