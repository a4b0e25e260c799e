/*
 * Looks a sprite up under its atlas's enum name; an empty name gives none.
 */
#include "ui/atlas_container.h"

#include "base/enum_names.h"

namespace asteron::AtlasContainer {

Sprite GetSprite(E::AtlasType type, std::string_view name) {
    return name.empty() ? Sprite() : Sprite::Find(EnumName(type).append("/").append(name));
}

}  // namespace asteron::AtlasContainer
