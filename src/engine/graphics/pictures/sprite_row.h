#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/pictures/picture.h"

namespace asteron {

/// A line of a sprite list, split at its '='. docs/art.md describes the format.
struct SpriteRow {
    /// What stands right of the '=', read.
    struct Definition {
        std::vector<PictureLayer> layers;
        std::optional<Vector2> size;
        std::optional<Borders> borders;
    };

    std::string name;
    std::string body;

    /// A row for each name that the line's braces make, and none for a blank line or a comment. Throws on a line that
    /// is neither.
    static std::vector<SpriteRow> Expand(std::string_view line);

    /// Throws on an unknown option or a bad value.
    Definition Parse() const;
};

}  // namespace asteron
