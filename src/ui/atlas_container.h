#pragma once

#include <string_view>

#include "core/schema/enums.h"
#include "engine/sprite.h"

/// Sprites by atlas. Each atlas is the folder of content/art that has its name.
namespace asteron::AtlasContainer {

/// None when the atlas has no sprite of that name.
Sprite GetSprite(E::AtlasType type, std::string_view name);

}  // namespace asteron::AtlasContainer
