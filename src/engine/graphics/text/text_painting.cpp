/*
 * Draws laid-out letters line by line, first all outlines and then all faces, so that no outline
 * covers the face of a neighbouring letter. Both passes share one loop that skips lines out of
 * view and moves a pen along the baseline. Each letter or emoji comes from the painter's atlas as
 * a patch of a limited pixel size and is drawn at its size in layout units. The lines arrive
 * scaled but the letters do not, so letter sizes and advances are multiplied by the layout's scale
 * here.
 */
#include "engine/graphics/text/text_painting.h"

#include <algorithm>

#include "engine/graphics/atlas.h"
#include "engine/graphics/painter.h"

namespace asteron {
namespace {

// Shares of the font size.
constexpr float kBoldSpread = 0.018f;
constexpr float kDefaultOutline = 0.085f;
constexpr float kItalicSlant = 0.2f;
constexpr Rect kEmojiRect{{0.05f, -0.22f}, {1.15f, 0.88f}};
constexpr float kInkBottom = -0.05f;
constexpr float kInkTop = 0.75f;

// Letters beyond these sizes in pixels are scaled instead of rasterised.
constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 256;

class LinePainter {
public:
    LinePainter(Painter& painter, std::span<const Letter> letters, float scale, const TextColors& colors)
        : painter(painter), letters(letters), scale(scale), colors(colors) {}

    void PaintOutline(const TextLayout::Line& line) {
        // Outlines overlap, so they must fade faster than the letters to vanish with them.
        const Ink ink = colors.outline.color * kWhite.WithAlpha(colors.color.a * colors.color.a);
        ForEachLetter(line, [&](const Letter& letter, Vector2 pen) {
            const float width = colors.outline.width;
            if (letter.emoji.empty()) {
                // Dividing by the unscaled size gives a share, so the outline shrinks with the
                // text: width 2 at size 40 is 0.05.
                PaintLetter(letter, pen, width > 0 ? width / letter.style.size : kDefaultOutline, ink);
            }
        });
    }

    void PaintFace(const TextLayout::Line& line) {
        // The area spans the whole line, so its letters share one gradient area instead of each
        // getting its own.
        const Rect inkArea{line.start + Vector2{0, kInkBottom * line.fontSize},
                           line.start + Vector2{line.width, kInkTop * line.fontSize}};
        ForEachLetter(line, [&](const Letter& letter, Vector2 pen) {
            const Color opacity = kWhite.WithAlpha(colors.color.a);
            if (letter.emoji.empty()) {
                const Color color = letter.style.color ? *letter.style.color * opacity : colors.color;
                PaintLetter(letter, pen, 0, Ink(color, colors.gradient, inkArea));
            } else {
                PaintEmoji(letter, pen, opacity);
            }
        });
    }

private:
    void ForEachLetter(const TextLayout::Line& line, auto paint) {
        // Slant, outline and emoji can reach past the line's bounds, hence the margin of one font
        // size.
        const Vector2 reach{line.fontSize, line.fontSize};
        if (!painter.Shows({line.Bounds().min - reach, line.Bounds().max + reach})) {
            return;
        }
        Vector2 pen = line.start;
        for (const Letter& letter : letters.subspan(line.first, line.end - line.first)) {
            if (!letter.IsBlank()) {
                // Only the drawn position is snapped; the pen stays exact, so rounding errors do
                // not add up along the line.
                paint(letter, painter.SnapToPixel(pen));
            }
            pen.x += letter.advance * scale;
        }
    }

    /// `spread` is a share of the font size.
    void PaintLetter(const Letter& letter, Vector2 pen, float spread, const Ink& ink) {
        const float size = letter.style.size * scale;
        const float exactPixels = size * painter.RasterScale();
        const float pixels =
            std::clamp(static_cast<float>(static_cast<int>(exactPixels + 0.5f)), kSmallestRaster, kLargestRaster);
        // When only rounding separates the two sizes, one patch pixel covers one screen pixel.
        // Otherwise the patch is stretched: 400 exact pixels are rasterised at 256 and each is
        // drawn 400 / 256 = 1.5625 times as large.
        const float unitsPerPixel = std::abs(pixels - exactPixels) < 1 ? 1 / painter.RasterScale() : size / pixels;
        const float spreadPixels = (spread + (letter.style.isBold ? kBoldSpread : 0)) * pixels;
        const Patch& patch = painter.GetAtlas().OfLetter(letter.code, static_cast<int>(pixels), spreadPixels);

        Polygon shape(patch, {pen + patch.pixels.min * unitsPerPixel, pen + patch.pixels.max * unitsPerPixel}, ink);
        if (letter.style.isItalic) {
            for (Polygon::Corner& corner : shape.Corners()) {
                // The shift grows with the height above the baseline: a corner 10 units up moves 2
                // to the right, one 5 units below moves 1 to the left.
                corner.position.x += (corner.position.y - pen.y) * kItalicSlant;
            }
        }
        painter.Draw(patch, shape);
    }

    void PaintEmoji(const Letter& letter, Vector2 pen, const Ink& ink) {
        const float size = letter.style.size * scale;
        const Rect rect{pen + kEmojiRect.min * size, pen + kEmojiRect.max * size};
        const float pixels = std::clamp(rect.Size().y * painter.RasterScale(), kSmallestRaster, kLargestRaster);
        const Patch& patch = painter.GetAtlas().OfEmoji(letter.emoji, static_cast<int>(std::ceil(pixels)));
        painter.Draw(patch, {patch, rect, ink});
    }

    Painter& painter;
    std::span<const Letter> letters;
    float scale;
    const TextColors& colors;
};

}  // namespace

// `letters` must be those the layout was made from, because its lines refer to them by index.
void PaintText(Painter& painter, std::span<const Letter> letters, const TextLayout& layout, const TextColors& colors) {
    LinePainter linePainter(painter, letters, layout.scale, colors);
    if (colors.outline.isOn) {
        for (const TextLayout::Line& line : layout.lines) {
            linePainter.PaintOutline(line);
        }
    }
    for (const TextLayout::Line& line : layout.lines) {
        linePainter.PaintFace(line);
    }
}

}  // namespace asteron
