#pragma once

#include <string_view>

#include "base/color.h"

namespace asteron {

/// Two colours that multiply an image or a text, `first` at the top or the left. In a layout: "gold orange",
/// "gold orange horizontal" or "none".
struct Gradient {
    Color first;
    Color second;
    bool isOn = true;
    bool isHorizontal = false;
};

/// A rim around each letter of a text. In a layout: "black", "black 4" or "none".
struct Outline {
    Color color = kBlack;
    /// In the node's units; 0 is a width that suits the font size.
    float width = 0;
    bool isOn = true;
};

void ParseLayoutValue(std::string_view text, Gradient& value);
void ParseLayoutValue(std::string_view text, Outline& value);

}  // namespace asteron
