#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"
#include "engine/graphics/text/letters.h"

namespace asteron {

/// The room that a text is set in.
struct TextBox {
    /// An axis without extent sets no limit: the text is aligned around it.
    Rect rect;
    /// Where the text sits in the room that is left: 0 is left or bottom, 1 is right or top.
    Vector2 alignment{0.5f, 0.5f};
    bool wraps = true;
    bool shrinks = true;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// The font size of a line without letters.
    float fontSize = 0;

    bool operator==(const TextBox&) const = default;
};

/// Letters broken into lines and placed in a box.
struct TextLayout {
    /// Shares of a line's font size above and below its baseline.
    static constexpr float kAscent = 0.93f;
    static constexpr float kDescent = 0.27f;

    struct Line {
        size_t first = 0;
        size_t end = 0;
        /// Without the spaces at which it was wrapped.
        float width = 0;
        /// The size of its largest letter.
        float fontSize = 0;
        /// The left end of its baseline.
        Vector2 start;

        Rect Bounds() const {
            return {start - Vector2{0, fontSize * kDescent}, start + Vector2{width, fontSize * kAscent}};
        }
    };

    /// There is always at least one.
    std::vector<Line> lines;
    /// Below 1 when the text was shrunk to fit. The lines are already scaled by it, the letters are not.
    float scale = 1;
    Vector2 size;

    static TextLayout Of(std::span<const Letter> letters, const TextBox& box);

    /// The line, without width, before the letter at `index`, which may be one past the last.
    Rect CaretBefore(std::span<const Letter> letters, size_t index) const;

    /// The index of the letter whose caret is nearest to `point`.
    size_t CaretNear(std::span<const Letter> letters, Vector2 point) const;
};

}  // namespace asteron
