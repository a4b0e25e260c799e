/*
 * Changes the colours of a bitmap in place, pixel by pixel. Pixels hold channels multiplied by
 * their alpha, so Recolor divides it out, applies hue, grey, dye, fill and tint in that order,
 * then clamps and multiplies the alpha back in. Fade can scale all the channels directly.
 */
#include "engine/graphics/pictures/recolor.h"

#include <algorithm>
#include <numbers>

namespace asteron {
namespace {

/// The lightness that a dye replaces with its own colour; darker goes toward black and lighter toward white.
constexpr float kDyeMiddle = 0.6f;

float Lightness(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

/// Turns the colour around the axis of the greys.
Color TurnHue(Color color, float sine, float cosine) {
    // The three weights add up to 1, so greys stay as they are. At 120 degrees they are 0, 0 and
    // 1, so each channel takes the previous one's value and red becomes green.
    const float shared = (1 - cosine) / 3;
    const float own = cosine + shared;
    const float next = shared - sine * std::numbers::inv_sqrt3_v<float>;
    const float previous = shared + sine * std::numbers::inv_sqrt3_v<float>;
    return {color.r * own + color.g * next + color.b * previous, color.g * own + color.b * next + color.r * previous,
            color.b * own + color.r * next + color.g * previous};
}

Color Dyed(Color color, Color dye) {
    const float lightness = Lightness(color);
    // Lightness 0.3 gives a colour halfway from black to the dye, 0.6 the dye itself, and 0.8
    // halfway from the dye to white.
    return lightness < kDyeMiddle ? Lerp(kBlack, dye, lightness / kDyeMiddle)
                                  : Lerp(dye, kWhite, (lightness - kDyeMiddle) / (1 - kDyeMiddle));
}

Color Clamped(Color color) {
    return {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f)};
}

}  // namespace

void Recolor(Bitmap& bitmap, const PictureLayer& layer) {
    const Color tint = (layer.tint * layer.brightness).WithAlpha(1);
    if (tint == kWhite && layer.hueDegrees == 0 && !layer.isGray && !layer.dye && !layer.fill) {
        return;
    }
    const float sine = std::sin(layer.hueDegrees * kDegreesToRadians);
    const float cosine = std::cos(layer.hueDegrees * kDegreesToRadians);
    for (Pixel& pixel : bitmap.pixels) {
        // Dividing by an alpha of 0 must not happen below.
        if (pixel.a == 0) {
            continue;
        }
        const Color channels = pixel.Unpack();
        Color color = TurnHue(channels * (1 / channels.a), sine, cosine);
        if (layer.isGray) {
            color = kWhite * Lightness(color);
        }
        if (layer.dye) {
            color = Dyed(color, *layer.dye);
        }
        // A fill replaces the result of the steps above, but is still tinted.
        pixel = Pixel::Pack(Clamped(layer.fill.value_or(color) * tint) * channels.a);
    }
}

void Fade(Bitmap& bitmap, float opacity) {
    if (opacity < 1) {
        for (Pixel& pixel : bitmap.pixels) {
            pixel = Pixel::Pack(pixel.Unpack() * opacity);
        }
    }
}

}  // namespace asteron
