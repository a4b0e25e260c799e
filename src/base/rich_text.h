#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace asteron {

/// How a stretch of text looks; tags change it along the way.
struct LetterStyle {
    /// The font size in the units of the node.
    float size = 0;
    bool isBold = false;
    bool isItalic = false;
    /// None: the colour of the whole text.
    std::optional<Color> color;
};

/// The tags that are open at a point of a rich text. The tags color, size, b and i style it; any other tag, and one
/// whose value is not a colour or a size, is text.
class RichTextTags {
public:
    explicit RichTextTags(const LetterStyle& base) : base(base) {}

    /// Takes a known tag from the front of `text`.
    bool Take(std::string_view& text);

    LetterStyle Style() const;

private:
    bool Apply(std::string_view tag);

    LetterStyle base;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int boldDepth = 0;
    int italicDepth = 0;
};

/// A rich text with its tags taken out, and every other byte as it stands.
std::string StripTags(std::string_view richText);

}  // namespace asteron
