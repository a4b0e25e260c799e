#pragma once

#include "ui/popups/base_popup.h"

namespace asteron {

class Image;

/// A panel that slides in from the left. `Close` removes it at once, unless a subclass turns it into `OnExit`.
class SideBasePopup : public BasePopup {
    COMPONENT(SideBasePopup, BasePopup);

public:
    /// Slides in; a subclass calls it when it is first shown.
    virtual void OnEnter();

    /// Leaves the stack at once, slides out and is then destroyed. A second call does nothing.
    virtual void OnExit();

    Ref<Node> ownerRt;
    Ref<Image> shadowImage;
    /// Raised when the slide-out has ended.
    Event<> onExitCallBack;
    bool isClosing = false;
};

}  // namespace asteron
