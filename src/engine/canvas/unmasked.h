#pragma once

#include "engine/component.h"

namespace asteron {

/// While it is enabled, its branch is drawn beyond the masks above it.
class Unmasked : public Component {
    COMPONENT(Unmasked, Component);
};

}  // namespace asteron
