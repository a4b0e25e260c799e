/*
 * Rasterises a picture at a size in pixels, from an SVG file, a bitmap file or a stack of layers.
 * Layers are laid over a clear bitmap in order: DrawLayer renders the source, recolours it, adds
 * the outline, fades it and places it. A layer may hold another picture, in which case
 * RenderSprite calls Picture::Rasterize again and hands the variables down. Borders and outline
 * widths are scaled from the sprite's units, while offsets and scales are shares of the space at
 * hand.
 */
#include "engine/graphics/pictures/picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/graphics/pictures/recolor.h"
#include "engine/graphics/pictures/svg_file.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/text/letters.h"

namespace asteron {
namespace {

/// A share of the sprite's shorter side.
constexpr float kDefaultOutline = 0.03f;
/// A text is set larger than its box, since its letters fill only part of the font size.
constexpr float kTextOversize = 1.5f;

// At least one pixel, so that a thin shape does not vanish: 0.3 gives 1 and 2.6 gives 3.
int ToPixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

Bitmap RenderText(const std::string& text, int pixelSize) {
    const std::vector<Letter> letters = ReadLetters(text, {.size = static_cast<float>(pixelSize)}, false);
    // Roomy on purpose: two font sizes for each letter, and one to spare at either end for letters
    // that reach past their advance. The crop at the end removes what is unused.
    Bitmap line(pixelSize * 2 * static_cast<int>(letters.size() + 1), pixelSize * 2);
    const int baseline = pixelSize * 3 / 2;
    float pen = pixelSize;
    for (const Letter& letter : letters) {
        const Font::Glyph glyph = Font::RenderLetter(letter.code, pixelSize);
        // Only the drawn position is rounded; the pen keeps its fraction, so errors do not add up
        // along the line.
        line.Draw(glyph.bitmap, ToPixels(pen) + glyph.left, baseline + glyph.top);
        pen += letter.advance;
    }
    // Text without visible marks, such as a space, ends as an empty bitmap, which RenderLetters
    // reports.
    return line.Cropped(line.VisibleBounds());
}

/// Where the three slices of one axis begin and end.
std::array<int, 4> Cuts(int length, float before, float after) {
    const int first = static_cast<int>(std::lround(before));
    // A length of 10 with 3 before and 4 after gives 0, 3, 6, 10. When the ends overlap, the
    // middle slice is empty and the cuts still do not run backwards.
    return {0, first, std::max(first, length - static_cast<int>(std::lround(after))), length};
}

// Borders are in pixels and apply to source and result alike, so corners keep their size and the
// slices between them stretch.
Bitmap StretchSlices(const Bitmap& source, const Borders& borders, int width, int height) {
    const auto fromX = Cuts(source.width, borders.left, borders.right);
    const auto fromY = Cuts(source.height, borders.top, borders.bottom);
    const auto toX = Cuts(width, borders.left, borders.right);
    const auto toY = Cuts(height, borders.top, borders.bottom);
    Bitmap result(width, height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const PixelRect to{toX[column], toY[row], toX[column + 1] - toX[column], toY[row + 1] - toY[row]};
            if (!to.IsEmpty()) {
                // A source slice may be empty where the target's is not; it is widened to one
                // pixel so that there is something to stretch.
                const Bitmap slice =
                    source.Cropped({fromX[column], fromY[row], std::max(1, fromX[column + 1] - fromX[column]),
                                    std::max(1, fromY[row + 1] - fromY[row])});
                result.Draw(slice.Resized(to.width, to.height), to.x, to.y);
            }
        }
    }
    return result;
}

/// The size in pixels of a source of some shape in the layer's box.
std::pair<int, int> FitShape(const PictureLayer& layer, Vector2 shape, Vector2 room) {
    // Without stretching, the tighter axis decides: a 2 by 1 shape in a room of 100 by 100 becomes
    // 100 by 50, before the layer's scale.
    const Vector2 fitted = layer.stretches ? room : shape * std::min(room.x / shape.x, room.y / shape.y);
    return {ToPixels(fitted.x * layer.scale.x), ToPixels(fitted.y * layer.scale.y)};
}

// The variables come by value, because the layer's own are added for this picture and what is
// nested in it, not for its neighbours.
Bitmap RenderSprite(const PictureLayer& layer, Vector2 room, float pixelsPerUnit, SvgVariables variables) {
    // The outermost row has the last word.
    variables.insert(layer.variables.begin(), layer.variables.end());
    const Picture& picture = *layer.picture;
    if (picture.borders.IsEmpty()) {
        const auto [width, height] = FitShape(layer, picture.size, room);
        return picture.Rasterize(width, height, variables);
    }
    const Vector2 box = room * layer.scale;
    const Borders borders = (picture.borders * pixelsPerUnit).FittedInto(box);
    const float edgeSum = borders.left + borders.right + borders.top + borders.bottom;
    const Borders& native = picture.borders;
    // Rasterises the source at the scale its borders will have, so that the corners need no
    // resizing: four native borders of 10 shown as 20 sum to 80 over 40, which doubles the
    // picture.
    const Vector2 whole = picture.size * (edgeSum / (native.left + native.right + native.top + native.bottom));
    return StretchSlices(picture.Rasterize(ToPixels(whole.x), ToPixels(whole.y), variables), borders, ToPixels(box.x),
                         ToPixels(box.y));
}

Bitmap RenderLetters(const PictureLayer& layer, Vector2 room) {
    // Whatever comes back is resized below, so the font size asked for affects sharpness and not
    // the final size.
    const Bitmap source = layer.kind == PictureLayer::Kind::Emoji
                              ? Font::RenderEmoji(layer.source)
                              : RenderText(layer.source, ToPixels(room.y * layer.scale.y * kTextOversize));
    // Must come before FitShape, which divides by the size of the source.
    if (source.IsEmpty()) {
        throw std::runtime_error(fmt::format("The fonts have no picture for \"{}\"", layer.source));
    }
    const auto [width, height] = FitShape(layer, source.Size(), room);
    return source.Resized(width, height);
}

Bitmap WithOutline(const Bitmap& source, float radius, Color color) {
    // Spread keeps the size of its bitmap, so the room for the rim is added first: a radius of 2.3
    // pads 3 pixels on each side.
    const Bitmap inside = source.Padded(static_cast<int>(std::ceil(radius)));
    Bitmap outlined = inside.Spread(radius, color);
    outlined.Draw(inside, 0, 0);
    return outlined;
}

void Place(Bitmap& target, const Bitmap& source, const PictureLayer& layer) {
    // The offset is a share of the target with y up, while bitmap rows run down, hence the minus.
    // In a target 100 wide, an offset of 0.1 puts the centre at 60.
    const Vector2 centre = target.Size() * Vector2{0.5f + layer.offset.x, 0.5f - layer.offset.y};
    const Vector2 corner = centre - source.Size() / 2;
    const Vector2 wholeCorner{std::round(corner.x), std::round(corner.y)};
    // Unturned layers are copied pixel for pixel at a whole corner, which keeps them as sharp as
    // they were rendered.
    if (layer.degrees == 0 && !layer.flipsX && !layer.flipsY) {
        target.Draw(source, static_cast<int>(wholeCorner.x), static_cast<int>(wholeCorner.y));
        return;
    }
    const Vector2 mirror{layer.flipsX ? -1.0f : 1.0f, layer.flipsY ? -1.0f : 1.0f};
    // Read from the right: the source's centre moves to the origin, is mirrored and turned there,
    // and then goes to its place. The angle is negated because y runs down.
    target.Draw(source, Transform::Of(wholeCorner + source.Size() / 2, -layer.degrees, mirror) *
                            Transform{.origin = -source.Size() / 2});
}

void DrawLayer(Bitmap& target, const PictureLayer& layer, float pixelsPerUnit, const SvgVariables& variables) {
    const float shorterSide = std::min(target.Size().x, target.Size().y);
    const float rim = !layer.outline       ? 0
                      : layer.outlineWidth ? *layer.outlineWidth * pixelsPerUnit
                                           : kDefaultOutline * shorterSide;
    // Leaves space for the rim on both sides: 100 pixels with a rim of 3 leave 94 for the source,
    // and the outline brings it back to 100.
    const Vector2 room{std::max(1.0f, target.width - 2 * rim), std::max(1.0f, target.height - 2 * rim)};
    Bitmap source = layer.picture ? RenderSprite(layer, room, pixelsPerUnit, variables) : RenderLetters(layer, room);
    // The order matters: recolouring comes before the outline, so the rim keeps its own colour,
    // and fading comes after, so source and rim fade together.
    Recolor(source, layer);
    if (layer.outline) {
        source = WithOutline(source, rim, *layer.outline);
    }
    Fade(source, layer.tint.a);
    Place(target, source, layer);
}

}  // namespace

Borders Borders::Of(const std::vector<float>& numbers) {
    // The count is tested first, since an empty list has no minimum.
    if ((numbers.size() != 1 && numbers.size() != 4) || std::ranges::min(numbers) < 0) {
        throw std::runtime_error("A border is one number or four, none below zero");
    }
    return numbers.size() == 1 ? Borders{1, 1, 1, 1} * numbers[0]
                               : Borders{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Borders Borders::FittedInto(Vector2 size) const {
    const auto share = [](float room, float needed) { return needed > room ? std::max(room, 0.0f) / needed : 1; };
    // One factor for all four sides keeps their proportions, and it does not exceed 1: borders
    // that need 40 in a room of 30 shrink to 0.75 of their size.
    return *this * std::min(share(size.x, left + right), share(size.y, top + bottom));
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (size_t at = 0; (at = text.find_first_not_of(", ", at)) != std::string_view::npos;) {
        // Parses straight into a new last element. Commas and spaces separate in any number, so
        // "1, 2.5" gives two numbers and an empty text gives none.
        const auto [stop, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) {
            throw std::runtime_error(fmt::format("\"{}\" is not a list of numbers", text));
        }
        at = stop - text.data();
    }
    return numbers;
}

Bitmap Picture::Rasterize(int width, int height, const SvgVariables& variables) const {
    // A file takes precedence over layers. SVG is drawn at the wanted size, other files are loaded
    // at their own and resized.
    if (file.extension() == ".svg") {
        return SvgFile(file).Rasterize(width, height, variables);
    }
    if (!file.empty()) {
        return Bitmap::Load(file).Resized(width, height);
    }
    Bitmap result(width, height);
    for (const PictureLayer& layer : layers) {
        // The smaller ratio serves as pixels per unit: a 50 by 50 picture at 200 by 100 gets 2, so
        // borders and outlines do not distort.
        DrawLayer(result, layer, std::min(width / size.x, height / size.y), variables);
    }
    return result;
}

}  // namespace asteron
