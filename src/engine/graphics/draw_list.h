#pragma once

#include <memory>
#include <vector>

#include "base/geometry.h"
#include "engine/graphics/pictures/bitmap.h"

namespace asteron {

/// Pixels that are drawn from in one go; the window keeps a texture of each.
struct AtlasPage {
    int width = 0;
    int height = 0;
    /// As wide as the page, and as high as it has been filled.
    Bitmap bitmap;
    /// What the window's texture has not seen yet.
    std::vector<PixelRect> changes;
};

/// A frame as textured triangles, ready for the window or for a screenshot.
struct DrawList {
    struct Vertex {
        /// In pixels from the top-left corner.
        Vector2 position;
        Pixel color;
        /// From 0 to 1 across the page.
        Vector2 pagePoint;
    };

    /// A run of `indices` that shares a page.
    struct Call {
        std::shared_ptr<AtlasPage> page;
        int firstIndex = 0;
        int indexCount = 0;
    };

    int width = 0;
    int height = 0;
    Color background = kBlack;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Call> calls;

    /// Draws the frame without a display, filtered as the window does it.
    Bitmap Rasterize() const;
};

}  // namespace asteron
