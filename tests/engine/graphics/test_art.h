/*
 * Gives picture tests named pixels, a readable form of a pixel for failure messages, and a fixture
 * that writes its own sprite rows and SVGs and then looks sprites up through a picture library.
 * Names passed to the fixture are relative to its folder, and painting goes through the same
 * look-up before it rasterizes.
 */
#pragma once

#include <ostream>
#include <string>

#include <fmt/core.h>

#include "base/files.h"
#include "base/paths.h"
#include "engine/graphics/pictures/picture_library.h"
#include "engine/sprite.h"

namespace asteron {

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pixel;
// kRedPixel prints as #ff0000ff.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// A folder of art with the given rows and two SVGs: `halves`, 40 square, red beside blue; and `frame`, 30 square,
/// green inside a red nine-slice border of 10.
struct TestArt {
    explicit TestArt(std::string_view rows = {}) {
        Files::Write(Folder() / "test.sprites", rows);
        Files::Write(Folder() / "halves.svg", R"svg(<svg viewBox="0 0 40 40">
            <rect width="20" height="40" fill="var(--left, #f00)"/><rect x="20" width="20" height="40" fill="#00f"/>
            </svg>)svg");
        Files::Write(Folder() / "frame.svg", R"svg(<svg viewBox="0 0 30 30" data-border="10">
            <rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#0f0"/>
            </svg>)svg");
    }

    static std::filesystem::path Folder() { return Paths::Data() / "art/Test"; }

    Sprite Find(const std::string& name) { return Sprite(library.Find("Test/" + name)); }

    /// At its native size.
    Bitmap Paint(const std::string& name) {
        const Picture& picture = Find(name).GetPicture();
        return picture.Rasterize(static_cast<int>(picture.size.x), static_cast<int>(picture.size.y));
    }

    // Initialized before the constructor body runs, so it gets its folder before this instance's
    // files are written.
    PictureLibrary library{Paths::Data() / "art"};
};

}  // namespace asteron
