#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/rich_text.h"

namespace asteron {

/// One character, or one emoji with everything that is joined to it.
struct Letter {
    char32_t code = 0;
    /// The whole sequence in UTF-8; empty for a character of the typeface.
    std::string emoji;
    LetterStyle style;
    /// How far the pen moves, in the units of the node.
    float advance = 0;
    /// Where it starts in the text, in bytes.
    size_t offset = 0;

    bool IsBlank() const { return code == U' ' || code == U'\n'; }
};

/// Splits UTF-8 into letters. In rich text, the tags color, size, b and i style them; any other tag is shown as it
/// stands. Damaged bytes become empty squares.
std::vector<Letter> ReadLetters(std::string_view text, const LetterStyle& style, bool isRichText);

/// What a reader sees of a rich text.
std::string WithoutTags(std::string_view richText);

}  // namespace asteron
