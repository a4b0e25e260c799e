#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/effects.h"
#include "engine/graphics/graphic.h"

namespace asteron {

/// Text in the node's rectangle, with the tags color, size, b and i, and with colour emoji. It wraps at spaces and
/// shrinks rather than spill; along an axis on which the node has no extent, it has no limit.
class Text : public Graphic {
    COMPONENT(Text, Graphic);

public:
    Text();
    ~Text() override;

    /// Sets how layouts turn `text="@text_id"` into a text; it throws for an unknown id. Until then the id is shown.
    static void SetIdResolver(std::function<std::string(const std::string& id)> resolver);

    /// A layout's text as it is shown: "@text_id" looked up, and "\n" as a line break.
    static std::string FromLayout(const std::string& written);

    /// Setting it is cheap: nothing is laid out until it is drawn or measured.
    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    /// What a reader sees: the text without its tags.
    std::string VisibleText() const;

    float FontSize() const { return fontSize; }
    void SetFontSize(float size);

    /// The room that it needs at full size: without wrapping, and when wrapped to the node's width or another.
    float PreferredWidth() const;
    float PreferredHeight() const { return PreferredHeight(node->Size().x); }
    float PreferredHeight(float width) const;

    /// The box around its lines as they are drawn, in the node's units.
    Rect Bounds() const;

    /// Below 1 when it had to shrink.
    float ShrinkFactor() const;

    /// The line, without width, before the byte at `offset`, in the node's units.
    Rect CaretAt(size_t offset) const;

    /// The byte offset of the caret that is nearest to a point in the node's units.
    size_t OffsetAt(Vector2 point) const;

    void Draw(Painter& painter, const Rect& rect) override;

    /// 0 is left or bottom, 1 is right or top. A layout writes `align="left"`, "top-right" and so on.
    Vector2 alignment{0.5f, 0.5f};
    /// Off, tags are shown as they stand.
    bool richText = true;
    bool wrap = true;
    bool shrink = true;
    bool bold = false;
    bool italic = false;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    Outline outline{.isOn = false};
    /// It spans each line.
    Gradient gradient{.isOn = false};

private:
    struct Cache;

    void SetTextFromLayout(const std::string& written);
    Cache& WithLetters() const;
    const Cache& WithLayout(const Rect& rect) const;

    std::string text;
    float fontSize = 32;
    mutable std::unique_ptr<Cache> cache;
    mutable bool areLettersStale = true;
};

}  // namespace asteron
