/*
 * Draws a sprite in its own units, scaled and mirrored around the node's position, with its flash
 * on top.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(SpriteRenderer) {
    PROPERTIES(sprite, pixelsPerUnit, flipX, flipY, additive, flash);
}

void SpriteRenderer::Draw(Painter& painter, const Rect&) {
    const Vector2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    Painter inSpriteUnits = painter.Within(Transform::Of({}, 0, mirror / pixelsPerUnit));
    // A sprite of 200 by 100 with its pivot at (0.5, 0) starts at (-100, 0).
    const Vector2 corner = -sprite.Size() * node->Pivot();
    const Rect rect{corner, corner + sprite.Size()};
    inSpriteUnits.DrawSprite(sprite, rect, additive ? Ink::Light(GetColor()) : GetColor());
    // Scaled by the node's alpha so that the flash fades along with the sprite.
    inSpriteUnits.DrawFlash(sprite, rect, flash.WithAlpha(flash.a * Alpha()));
}

}  // namespace asteron
