#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace asteron {

/// A colour multiplied by its opacity, so that filtering leaves no dark rims and light can be added with no opacity.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;

    /// From channels that are already multiplied by the opacity; each is held between 0 and 1.
    static Pixel Pack(Color channels) {
        const auto toByte = [](float value) {
            return static_cast<uint8_t>(value <= 0 ? 0 : value >= 1 ? 255 : value * 255 + 0.5f);
        };
        return {toByte(channels.r), toByte(channels.g), toByte(channels.b), toByte(channels.a)};
    }

    Color Unpack() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1 / 255.0f); }

    /// Lays premultiplied channels over this pixel.
    void Blend(Color channels) { *this = Pack(channels + Unpack() * (1 - channels.a)); }
};

constexpr Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// Whole pixels, counted from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

/// A picture in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    /// Reads a PNG file; throws when it cannot.
    static Bitmap Load(const std::filesystem::path& file);

    /// Draws an SVG document whose own size is the wanted one in pixels; throws when it cannot.
    static Bitmap FromSvg(const std::string& document);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    bool IsEmpty() const { return pixels.empty(); }
    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The premultiplied colour between pixel centres, which lie at halves; the edges go on for ever.
    Color Sample(Vector2 point) const;

    /// The smallest rectangle around what is not clear.
    PixelRect VisibleBounds() const;

    /// A copy of `area`, clear wherever that reaches beyond the bitmap.
    Bitmap Cropped(PixelRect area) const;
    Bitmap Padded(int margin) const { return Cropped({-margin, -margin, width + 2 * margin, height + 2 * margin}); }
    Bitmap Resized(int newWidth, int newHeight) const;

    /// The silhouette in `color`, grown by `radius` pixels within the same size.
    Bitmap Spread(float radius, Color color) const;

    /// Lays `source` over this bitmap with its top-left corner at the given pixel.
    void Draw(const Bitmap& source, int left, int top);

    /// Lays `source` over this bitmap; `placement` maps its pixels to ours.
    void Draw(const Bitmap& source, const Transform& placement);
};

}  // namespace asteron
