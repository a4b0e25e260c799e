/*
 * Samples, crops, resizes, grows and composites bitmaps of premultiplied pixels. Resizing runs one
 * pass twice, and each pass swaps the axes. Cropping and padding go through the whole-pixel Draw,
 * while the Draw with a placement goes through padding and Sample. At does not check its
 * coordinates, so the loops limit their ranges before they read or write.
 */
#include "engine/graphics/pictures/bitmap.h"

#include <algorithm>
#include <cmath>

namespace asteron {
namespace {

constexpr float kCubicReach = 2;
constexpr uint8_t kOpaque = 255;

/// The Catmull-Rom curve, which keeps enlarged emoji sharper than a straight blend does.
float CubicWeight(float distance) {
    const float t = std::abs(distance);
    if (t < 1) {
        return (1.5f * t - 2.5f) * t * t + 1;
    }
    // Falls below zero between 1 and 2, such as -0.0625 at 1.5; this is what sharpens, and why
    // sums can leave the range of a colour.
    return t < kCubicReach ? ((-0.5f * t + 2.5f) * t - 4) * t + 2 : 0;
}

/// Resamples the rows to `length` and turns them into columns, so two passes resize both axes.
Bitmap ResampleAndTranspose(const Bitmap& source, int length) {
    Bitmap result(source.height, length);
    const float step = static_cast<float>(source.width) / length;
    // When shrinking, the curve widens with the step, so that no source pixel is skipped; when
    // enlarging it keeps its own width.
    const float stretch = std::max(step, 1.0f);
    std::vector<float> weights;
    for (int target = 0; target < length; ++target) {
        // Maps centre to centre: from 4 pixels to 2 the step is 2, and target 0 lands on 0.5,
        // halfway between source pixels 0 and 1.
        const float centre = (target + 0.5f) * step - 0.5f;
        const int first = std::max(0, static_cast<int>(std::ceil(centre - kCubicReach * stretch)));
        const int last = std::min(source.width - 1, static_cast<int>(centre + kCubicReach * stretch));
        weights.clear();
        float total = 0;
        for (int x = first; x <= last; ++x) {
            total += weights.emplace_back(CubicWeight((x - centre) / stretch));
        }
        for (int y = 0; y < source.height; ++y) {
            Color sum = kClear;
            for (int x = first; x <= last; ++x) {
                sum = sum + source.At(x, y).Unpack() * weights[x - first];
            }
            // Near an edge some weights are missing, so the sum is divided by those that were
            // used; otherwise the borders would change in brightness.
            sum = sum * (1 / total);
            // Negative weights can lift a channel above the opacity, which a premultiplied colour
            // must not exceed. Pack takes care of values below 0.
            result.At(y, target) =
                Pixel::Pack({std::min(sum.r, sum.a), std::min(sum.g, sum.a), std::min(sum.b, sum.a), sum.a});
        }
    }
    return result;
}

// The outermost pixels never count as inside; testing that first also keeps the reads of the four
// neighbours within the bitmap.
bool IsDeepInside(const Bitmap& bitmap, int x, int y) {
    return x > 0 && y > 0 && x < bitmap.width - 1 && y < bitmap.height - 1 && bitmap.At(x, y).a == kOpaque &&
           bitmap.At(x - 1, y).a == kOpaque && bitmap.At(x + 1, y).a == kOpaque && bitmap.At(x, y - 1).a == kOpaque &&
           bitmap.At(x, y + 1).a == kOpaque;
}

/// Raises the opacity around a pixel to that of a disc with a soft edge.
void StampDisc(Bitmap& target, int centreX, int centreY, float radius) {
    // Rounding down loses nothing, since a pixel further off than the radius has no coverage.
    const int reach = static_cast<int>(radius);
    for (int y = std::max(0, centreY - reach); y <= std::min(target.height - 1, centreY + reach); ++y) {
        for (int x = std::max(0, centreX - reach); x <= std::min(target.width - 1, centreX + reach); ++x) {
            uint8_t& opacity = target.At(x, y).a;
            if (opacity < kOpaque) {
                const int squared = (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY);
                // With a radius of 2.5, coverage is full up to a distance of 1.5, one half at 2
                // and nothing from 2.5.
                const float coverage = std::clamp(radius - std::sqrt(static_cast<float>(squared)), 0.0f, 1.0f);
                // Opacity only ever rises, so overlapping discs can be stamped in any order.
                opacity = std::max(opacity, static_cast<uint8_t>(coverage * kOpaque));
            }
        }
    }
}

}  // namespace

Color Bitmap::Sample(Vector2 point) const {
    // Moves to coordinates in which pixel centres are whole numbers; the clamp repeats the edge
    // pixels outwards. The bitmap must have at least one pixel.
    const float x = std::clamp(point.x - 0.5f, 0.0f, width - 1.0f);
    const float y = std::clamp(point.y - 0.5f, 0.0f, height - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, width - 1);
    const int bottom = std::min(top + 1, height - 1);
    return Lerp(Lerp(At(left, top).Unpack(), At(right, top).Unpack(), x - left),
                Lerp(At(left, bottom).Unpack(), At(right, bottom).Unpack(), x - left), y - top);
}

PixelRect Bitmap::VisibleBounds() const {
    // The bounds start inside out, so a bitmap with nothing visible ends with `right` not above
    // `left` and gives an empty rectangle.
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap result(area.width, area.height);
    // The offset is negated so that the area's corner lands on 0, 0; a negative corner, as Padded
    // passes, leaves a clear margin.
    result.Draw(*this, -area.x, -area.y);
    return result;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (IsEmpty()) {
        return {newWidth, newHeight};
    }
    if (newWidth == width && newHeight == height) {
        return *this;
    }
    // The first pass sets the width and the second the height; their two transpositions cancel
    // out.
    return ResampleAndTranspose(ResampleAndTranspose(*this, newWidth), newHeight);
}

Bitmap Bitmap::Spread(float radius, Color color) const {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Only pixels near the rim get a disc, as stamping one for each inner pixel would be
            // slow.
            if (IsDeepInside(*this, x, y)) {
                result.At(x, y).a = kOpaque;
            } else if (At(x, y).a > 0) {
                // A partly covered edge pixel reaches less far: with a radius of 3 and half
                // opacity its disc is 3.5, against 4 for an opaque one. This carries the smooth
                // edge over to the grown shape.
                StampDisc(result, x, y, radius + At(x, y).Unpack().a);
            }
        }
    }
    // Up to here only the opacity was gathered; now it scales the premultiplied colour, so a half
    // transparent colour gives a half transparent silhouette.
    const Color channels = Premultiplied(color);
    for (Pixel& pixel : result.pixels) {
        pixel = Pixel::Pack(channels * pixel.Unpack().a);
    }
    return result;
}

void Bitmap::Draw(const Bitmap& source, int left, int top) {
    for (int y = std::max(0, top); y < std::min(height, top + source.height); ++y) {
        for (int x = std::max(0, left); x < std::min(width, left + source.width); ++x) {
            const Pixel pixel = source.At(x - left, y - top);
            // Both cases give what blending would, without the arithmetic.
            if (pixel.a == kOpaque || At(x, y).a == 0) {
                At(x, y) = pixel;
            } else if (pixel.a > 0) {
                At(x, y).Blend(pixel.Unpack());
            }
        }
    }
}

void Bitmap::Draw(const Bitmap& source, const Transform& placement) {
    // Sample repeats the outermost pixels, so a clear rim is needed for edges to fade out instead
    // of smearing.
    const Bitmap softEdged = source.Padded(1);
    const Transform toSource = placement.Inverse();
    const Rect area = placement.Apply(Rect{{-1, -1}, source.Size() + Vector2{1, 1}}).Intersection({{}, Size()});
    for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
        for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x) {
            // Takes the centre of the target pixel back into the source; the added 1, 1 makes up
            // for the padding.
            At(x, y).Blend(softEdged.Sample(toSource.Apply(Vector2{x + 0.5f, y + 0.5f}) + Vector2{1, 1}));
        }
    }
}

}  // namespace asteron
