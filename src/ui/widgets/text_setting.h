#pragma once

#include <string>

#include "engine/component.h"

namespace asteron {

class Text;

/// Shows a text of the table whenever it is enabled.
class TextSetting : public Component {
    COMPONENT(TextSetting, Component);

public:
    /// Without one, nothing is shown.
    Ref<Text> text;
    std::string id;

private:
    void OnEnable() override;
};

}  // namespace asteron
