#pragma once

#include "ui/popups/base_popup.h"

namespace asteron {

/// Tells the player that a feature is still being made.
class InDevelopPopup : public BasePopup {
    COMPONENT(InDevelopPopup, BasePopup);
};

}  // namespace asteron
