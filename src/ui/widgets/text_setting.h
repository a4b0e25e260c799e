#pragma once

#include <string>

#include "engine/component.h"

namespace asteron {

class Text;

/// Shows a text of the table whenever it is enabled.
class TextSetting : public Component {
    COMPONENT(TextSetting, Component);

public:
    /// The node's own, unless the layout binds another.
    Ref<Text> text;
    std::string id;

private:
    void OnEnable() override;
};

}  // namespace asteron
