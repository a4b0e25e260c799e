#pragma once

#include <string>

#include "engine/component.h"

namespace asteron {

class Image;

/// The banner that races across the battlefield during fever.
class FeverUIInfo : public Component {
    COMPONENT(FeverUIInfo, Component);

public:
    /// Shows it; hiding it ends its animations.
    void Init();

private:
    Routine CoMoveTween();
    Routine CoTextAnimation();

    /// The folder of sprites that holds the frames of the text.
    std::string textSpriteFolder;
    Ref<Image> textImage;
    Ref<Node> tweenSpriteTr;
};

}  // namespace asteron
