#pragma once

#include <string_view>

#include "ui/atlas_container.h"

namespace asteron {

/// A player's portrait; one who has chosen none has the first.
inline Sprite PortraitOf(std::string_view mascotId) {
    return AtlasContainer::GetSprite(E::AtlasType::PortraitUI, mascotId.empty() ? "portrait_000" : mascotId);
}

}  // namespace asteron
