#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/pictures/picture.h"

namespace pugi {
class xml_document;
}

namespace asteron {

/// An SVG file, with what the library's reader lacks: variables, `use`, and gradients in fractions.
class SvgFile {
public:
    /// Throws, naming the file, when it is not an SVG with a size.
    explicit SvgFile(const std::filesystem::path& file);
    ~SvgFile();

    Vector2 Size() const { return size; }
    Borders SliceBorders() const { return borders; }

    Bitmap Rasterize(int width, int height, const SvgVariables& variables) const;

private:
    void ReadHeader();

    std::unique_ptr<pugi::xml_document> document;
    Rect viewBox;
    Vector2 size;
    Borders borders;
};

}  // namespace asteron
