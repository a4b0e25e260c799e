#pragma once

#include "engine/component.h"

namespace asteron {

class Text;

/// Keeps a rectangle as large as a text would like to be.
class PrefferedTextSize : public Component {
    COMPONENT(PrefferedTextSize, Component);

public:
    Ref<Node> rectTr;
    Ref<Text> text;

private:
    void Update() override;
};

}  // namespace asteron
