#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/graphics/pictures/bitmap.h"

namespace asteron {

/// The edges of a nine-slice picture that keep their size when it is stretched.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Borders&) const = default;
    bool IsEmpty() const { return *this == Borders{}; }
    Borders operator*(float factor) const { return {left * factor, bottom * factor, right * factor, top * factor}; }

    /// From one number for all edges, or from four; throws on any other count.
    static Borders Of(const std::vector<float>& numbers);

    /// Made smaller, all alike, until opposite edges no longer overlap in `size`.
    Borders FittedInto(Vector2 size) const;
};

/// Reads numbers that are separated by commas or spaces; throws on anything else.
std::vector<float> ParseNumbers(std::string_view text);

/// Values for `var(--name)` in an SVG file, by "--name".
using SvgVariables = std::map<std::string, std::string, std::less<>>;

struct Picture;

/// One layer of a row in a sprite list; docs/art.md describes the options.
struct PictureLayer {
    enum class Kind { Sprite, Emoji, Text };

    Kind kind = Kind::Sprite;
    /// The sprite's name, the emoji or the text.
    std::string source;
    /// The sprite that `source` names, once it has been found.
    const Picture* picture = nullptr;
    SvgVariables variables;

    Vector2 scale{1, 1};
    Vector2 offset;
    float degrees = 0;
    bool stretches = false;
    bool flipsX = false;
    bool flipsY = false;

    Color tint = kWhite;
    float hueDegrees = 0;
    float brightness = 1;
    bool isGray = false;
    std::optional<Color> dye;
    std::optional<Color> fill;
    std::optional<Color> outline;
    std::optional<float> outlineWidth;
};

/// What a sprite's name stands for: a file, or the layers of a row. It holds no pixels.
struct Picture {
    std::string name;
    /// In canvas units, like the borders.
    Vector2 size;
    Borders borders;
    /// A PNG or an SVG; empty for a row.
    std::filesystem::path file;
    std::vector<PictureLayer> layers;

    /// Draws it at a size in pixels; throws when a file or an emoji is at fault.
    Bitmap Rasterize(int width, int height, const SvgVariables& variables = {}) const;
};

}  // namespace asteron
