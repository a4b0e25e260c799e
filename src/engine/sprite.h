#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace asteron {

struct Picture;

/// A picture of content/art, or none; docs/art.md tells how they are made. It is cheap to copy and stays valid.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Picture* picture) : picture(picture) {}

    /// By its full name, "RenewUI/btn_green_upgrade". A missing one is none, and is logged once as a warning.
    static Sprite Find(std::string_view fullName);

    /// The same without the warning, for a sprite that may well be missing.
    static Sprite TryFind(std::string_view fullName);

    /// The sprites right in a folder, sorted by name.
    static std::vector<Sprite> List(std::string_view folder);

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Without the folder; empty for none.
    std::string Name() const;
    std::string FullName() const;

    /// The native size in canvas units; zero for none.
    Vector2 Size() const;

    /// For the drawing code; throws for none.
    const Picture& GetPicture() const;

private:
    const Picture* picture = nullptr;
};

/// In a layout an unknown sprite is an error, and an empty name is none.
void ParseLayoutValue(std::string_view text, Sprite& value);

}  // namespace asteron
