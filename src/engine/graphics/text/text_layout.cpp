#include "engine/graphics/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace asteron {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A box that was sized from the text itself must hold it in spite of rounding.
constexpr float kSlack = 0.01f;
/// The blank share of a line's font size above and below the letters, which may hang out of the box.
constexpr float kLeading = 0.2f;
constexpr float kSmallestScale = 0.3f;
/// A word or a number is shrunk this far before it is broken in two.
constexpr float kSmallestScaleForWholeWords = 0.6f;
constexpr int kShrinkSteps = 7;

using Line = TextLayout::Line;

struct Attempt {
    TextLayout layout;
    bool breaksWord = false;
};

float Limit(float extent) {
    return extent > 0 ? extent + kSlack : kUnlimited;
}

/// The end of the line that starts at `first`: after a line feed, after the last space that fits, or else in a word.
size_t FindLineEnd(std::span<const Letter> letters, size_t first, float widthLimit) {
    size_t afterSpace = first;
    float width = 0;
    for (size_t index = first; index < letters.size(); ++index) {
        width += letters[index].advance;
        if (letters[index].code == U'\n') {
            return index + 1;
        }
        if (letters[index].IsBlank()) {
            afterSpace = index + 1;
        } else if (width > widthLimit && index > first) {
            return afterSpace > first ? afterSpace : index;
        }
    }
    return letters.size();
}

Line MeasureLine(std::span<const Letter> letters, size_t first, size_t end, const TextBox& box, float scale) {
    Line line{.first = first, .end = end, .fontSize = first == end ? box.fontSize * scale : 0};
    const bool isLast = end == letters.size();
    float pen = 0;
    for (const Letter& letter : letters.subspan(first, end - first)) {
        pen += letter.advance * scale;
        line.fontSize = std::max(line.fontSize, letter.style.size * scale);
        if (isLast || !letter.IsBlank()) {
            line.width = pen;
        }
    }
    return line;
}

/// Baselines count down from a top at zero.
Attempt BreakLines(std::span<const Letter> letters, const TextBox& box, float scale) {
    Attempt attempt{.layout = {.scale = scale}};
    TextLayout& layout = attempt.layout;
    const float widthLimit = box.wraps ? Limit(box.rect.Size().x) / scale : kUnlimited;
    for (size_t first = 0; first < letters.size(); first = layout.lines.back().end) {
        const size_t end = FindLineEnd(letters, first, widthLimit);
        attempt.breaksWord |= end < letters.size() && !letters[end - 1].IsBlank();
        layout.lines.push_back(MeasureLine(letters, first, end, box, scale));
    }
    if (letters.empty() || letters.back().code == U'\n') {
        layout.lines.push_back(MeasureLine(letters, letters.size(), letters.size(), box, scale));
    }

    const Line* above = nullptr;
    for (Line& line : layout.lines) {
        const float ascent = line.fontSize * TextLayout::kAscent;
        line.start.y =
            above ? above->start.y - (above->fontSize * TextLayout::kDescent + ascent) * box.lineSpacing : -ascent;
        layout.size = {std::max(layout.size.x, line.width), line.fontSize * TextLayout::kDescent - line.start.y};
        above = &line;
    }
    return attempt;
}

bool Fits(const Attempt& attempt, const TextBox& box, bool mayBreakWords) {
    const TextLayout& layout = attempt.layout;
    return (mayBreakWords || !attempt.breaksWord) && layout.size.x <= Limit(box.rect.Size().x) &&
           layout.size.y - layout.lines.front().fontSize * kLeading <= Limit(box.rect.Size().y);
}

Attempt Shrink(std::span<const Letter> letters, const TextBox& box) {
    // A box without a height grows with its text, so it has room for the rest of a long word.
    const bool mayBreakWords =
        box.rect.Size().y <= 0 || !Fits(BreakLines(letters, box, kSmallestScaleForWholeWords), box, false);
    if (Attempt whole = BreakLines(letters, box, 1); Fits(whole, box, mayBreakWords)) {
        return whole;
    }
    float fitting = mayBreakWords ? kSmallestScale : kSmallestScaleForWholeWords;
    float tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(BreakLines(letters, box, middle), box, mayBreakWords) ? fitting : tooLarge) = middle;
    }
    return BreakLines(letters, box, fitting);
}

}  // namespace

TextLayout TextLayout::Of(std::span<const Letter> letters, const TextBox& box) {
    Attempt attempt = BreakLines(letters, box, 1);
    if (box.shrinks && !Fits(attempt, box, false)) {
        attempt = Shrink(letters, box);
    }
    TextLayout layout = std::move(attempt.layout);
    const Vector2 room = box.rect.Size();
    const float top = box.rect.max.y - (room.y - layout.size.y) * (1 - box.alignment.y);
    for (Line& line : layout.lines) {
        line.start += {box.rect.min.x + (room.x - line.width) * box.alignment.x, top};
    }
    return layout;
}

Rect TextLayout::CaretBefore(std::span<const Letter> letters, size_t index) const {
    const Line& line = *std::find_if(lines.begin(), lines.end() - 1, [&](const Line& own) { return index < own.end; });
    Rect caret = line.Bounds();
    for (size_t before = line.first; before < index; ++before) {
        caret.min.x += letters[before].advance * scale;
    }
    caret.max.x = caret.min.x;
    return caret;
}

size_t TextLayout::CaretNear(std::span<const Letter> letters, Vector2 point) const {
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const Line& own) { return point.y >= own.Bounds().min.y; });
    // The caret after a line's last letter would be shown at the start of the next line.
    const size_t last = line == lines.end() - 1 ? line->end : line->end - 1;
    size_t index = line->first;
    for (float pen = line->start.x; index < last && pen + letters[index].advance * scale / 2 < point.x; ++index) {
        pen += letters[index].advance * scale;
    }
    return index;
}

}  // namespace asteron
