#pragma once

#include "engine/node.h"

namespace asteron {

/// Builds a scene that shows what the engine can do, with nothing of the game in it. Each thing that the player does
/// there is shown in its status line and logged.
Ref<Node> OpenShowcase();

}  // namespace asteron
