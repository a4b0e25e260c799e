#pragma once

#include "base/geometry.h"
#include "engine/graphics/polygon.h"
#include "engine/sprite.h"

namespace asteron {

class Atlas;
struct DrawList;

/// What a graphic draws with, in its node's units. It applies masks and group alpha; the graphic's own colour is for
/// the graphic to pass. A `Color` serves as an `Ink`, and `Ink::Light` draws additively.
class Painter {
public:
    /// Where and how a node appears in the frame.
    struct View {
        /// From the node's units to pixels, y up.
        Transform toPixels;
        Rect clip;
        float alpha = 1;
        float brightness = 1;
        /// Pixels to a sprite's unit where nothing is scaled or zoomed; pictures are sharpest at this scale.
        float restingScale = 1;
    };

    Painter(DrawList& frame, Atlas& atlas, const View& view) : frame(frame), atlas(atlas), view(view) {}

    /// For a part of the graphic: `placement` maps the part's units to the node's.
    Painter Within(const Transform& placement) const;

    /// Stretches the whole sprite over `rect`; none draws nothing.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Ink& ink);

    /// Adds the light of `color` evenly over the sprite's shape, dark parts too: a hit flash. Black adds nothing.
    void DrawFlash(const Sprite& sprite, const Rect& rect, Color color);

    // For graphics that make their own shapes

    /// False when nothing inside `rect` can be seen.
    bool Shows(const Rect& rect) const;

    /// Pixels to a unit for rasterising. It moves in doublings, so that a tween does not rasterise on every frame.
    float RasterScale() const;

    /// The sprite, rasterised for being shown at `size`.
    const Patch& PatchOf(const Sprite& sprite, Vector2 size, bool isSilhouette = false);
    Atlas& GetAtlas() { return atlas; }

    /// The nearest point that lies on a corner of a pixel, where patches are drawn pixel for pixel; else `point`.
    Vector2 SnapToPixel(Vector2 point) const;

    void Draw(const Patch& patch, Polygon polygon);

private:
    DrawList& frame;
    Atlas& atlas;
    View view;
    mutable float rasterScale = 0;
};

}  // namespace asteron
