/*
 * Holds a text and turns it into letters and laid-out lines when something asks for them. Setters
 * only mark the letters as stale; `WithLetters` reads them again on demand, and `WithLayout` adds
 * the lines for a given rectangle. Drawing, bounds and carets share that drawn layout, so they
 * agree on where each letter stands. The two preferred sizes keep layouts of their own.
 */
#include "engine/graphics/text.h"

#include <algorithm>
#include <tuple>

#include "base/runs.h"
#include "base/strings.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/graphics/text/text_painting.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr char kIdMark = '@';

constexpr std::pair<std::string_view, Vector2> kAlignments[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

std::function<std::string(const std::string&)> idResolver;

[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(idResolver);

// Looks the name up once and returns a setter that holds the result, so a wrong name throws here
// and not when it is applied.
ComponentType::Setter ParseAlignment(std::string_view name) {
    for (const auto& [candidate, alignment] : kAlignments) {
        if (candidate == name) {
            return [alignment](Component& owner) { static_cast<Text&>(owner).alignment = alignment; };
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not an alignment", name));
}

/// A layout that is made again only for another box.
struct KeptLayout {
    const TextLayout& For(std::span<const Letter> letters, const TextBox& wanted) {
        // Only the box is compared, not the letters. Whoever changes the letters must drop this
        // object too, as `WithLetters` does by replacing the whole cache.
        if (box != wanted) {
            box = wanted;
            layout = TextLayout::Of(letters, wanted);
        }
        return layout;
    }

    std::optional<TextBox> box;
    TextLayout layout;
};

}  // namespace

// Three layouts, so that measuring a text between two frames does not throw away the one that is
// drawn.
struct Text::Cache {
    std::tuple<bool, bool, bool> switches;
    std::vector<Letter> letters;
    KeptLayout drawn;
    KeptLayout unwrapped;
    KeptLayout wrapped;
};

DESCRIBE(Text) {
    PROPERTIES(richText, wrap, shrink, bold, italic, lineSpacing, outline, gradient);
    type.AddProperty("text", &Text::SetTextFromLayout);
    type.AddProperty("fontSize", &Text::SetFontSize);
    type.AddParsedProperty("align", ParseAlignment);
}

Text::Text() = default;
Text::~Text() = default;

void Text::SetIdResolver(std::function<std::string(const std::string&)> resolver) {
    idResolver = std::move(resolver);
}

std::string Text::FromLayout(const std::string& written) {
    // Without a resolver, a text that starts with the mark takes the second path and shows as
    // written. A resolved text is returned as it is, with no replacing of "\n".
    return written.starts_with(kIdMark) && idResolver ? idResolver(written.substr(1)) : Replace(written, "\\n", "\n");
}

void Text::SetTextFromLayout(const std::string& written) {
    SetText(FromLayout(written));
}

void Text::SetText(std::string newText) {
    if (text != newText) {
        text = std::move(newText);
        areLettersStale = true;
        node->MarkLayoutDirty();
    }
}

std::string Text::VisibleText() const {
    return richText ? WithoutTags(text) : text;
}

void Text::SetFontSize(float size) {
    if (fontSize != size) {
        fontSize = size;
        // The size is part of each letter's style and advance, so a new layout alone would not be
        // enough.
        areLettersStale = true;
        node->MarkLayoutDirty();
    }
}

float Text::PreferredWidth() const {
    Cache& kept = WithLetters();
    // A box without a width sets no limit, so lines end only at line feeds.
    return kept.unwrapped.For(kept.letters, {.shrinks = false, .fontSize = fontSize}).size.x;
}

float Text::PreferredHeight(float width) const {
    Cache& kept = WithLetters();
    // The height of 0 means no limit, and shrinking is off, so this is the height at full size.
    return kept.wrapped.For(kept.letters, {{{}, {width, 0}}, {}, wrap, false, lineSpacing, fontSize}).size.y;
}

Rect Text::Bounds() const {
    const Rect rect = node->LocalRect();
    const Vector2 size = WithLayout(rect).drawn.layout.size;
    // The free room is split by the alignment: 60 units of text centred in 100 start 20 from the
    // left.
    const Vector2 corner = rect.min + (rect.Size() - size) * alignment;
    return {corner, corner + size};
}

float Text::ShrinkFactor() const {
    return WithLayout(node->LocalRect()).drawn.layout.scale;
}

Rect Text::CaretAt(size_t offset) const {
    const Cache& kept = WithLayout(node->LocalRect());
    // Offsets rise from letter to letter. One that falls inside a tag or an emoji leads to the
    // next letter, and one past the last letter to the end.
    const auto letter = std::ranges::lower_bound(kept.letters, offset, {}, &Letter::offset);
    return kept.drawn.layout.CaretBefore(kept.letters, letter - kept.letters.begin());
}

size_t Text::OffsetAt(Vector2 point) const {
    const Cache& kept = WithLayout(node->LocalRect());
    const size_t index = kept.drawn.layout.CaretNear(kept.letters, point);
    // Past the last letter there is no offset to read; the end of the text also lies behind any
    // closing tags.
    return index < kept.letters.size() ? kept.letters[index].offset : text.size();
}

void Text::Draw(Painter& painter, const Rect& rect) {
    // Text that does not shrink may spill out of a hidden rectangle into view, so it is not
    // skipped.
    const bool staysInRect = shrink && !rect.IsEmpty();
    if (text.empty() || (staysInRect && !painter.Shows(rect))) {
        return;
    }
    const Cache& kept = WithLayout(rect);
    PaintText(painter, kept.letters, kept.drawn.layout, {GetColor(), outline, gradient});
}

Text::Cache& Text::WithLetters() const {
    if (!cache) {
        cache = std::make_unique<Cache>();
    }
    const std::tuple switches{richText, bold, italic};
    // The switches are public fields that change without a setter, hence the comparison. The
    // exchange stands first so that the flag is cleared in either case.
    if (std::exchange(areLettersStale, false) || cache->switches != switches) {
        *cache = {switches, ReadLetters(text, {fontSize, bold, italic}, richText)};
    }
    return *cache;
}

const Text::Cache& Text::WithLayout(const Rect& rect) const {
    Cache& kept = WithLetters();
    // Alignment, wrapping and spacing are part of the box, so a change to any of them leads to a
    // new layout here.
    kept.drawn.For(kept.letters, {rect, alignment, wrap, shrink, lineSpacing, fontSize});
    return kept;
}

}  // namespace asteron
