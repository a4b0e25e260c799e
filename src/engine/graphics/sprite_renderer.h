#pragma once

#include "engine/graphics/graphic.h"
#include "engine/sprite.h"

namespace asteron {

/// A sprite in the world, at its native size around the node's pivot.
class SpriteRenderer : public Graphic {
    COMPONENT(SpriteRenderer, Graphic);

public:
    /// How many of a sprite's units make one world unit, unless a renderer says otherwise.
    static constexpr float kPixelsPerUnit = 100;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite) { sprite = newSprite; }

    /// In the node's units.
    Vector2 Size() const { return sprite.Size() / pixelsPerUnit; }

    void Draw(Painter& painter, const Rect& rect) override;

    float pixelsPerUnit = kPixelsPerUnit;
    /// Mirrors it around the node's position.
    bool flipX = false;
    bool flipY = false;
    /// Adds its light to what lies beneath.
    bool additive = false;
    /// Light that is added evenly over its shape; black is none.
    Color flash = kBlack;

private:
    Sprite sprite;
};

}  // namespace asteron
