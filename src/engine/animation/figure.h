#pragma once

#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/sprite.h"

namespace asteron {

struct AnimatorController;

/// A cut-out of sprites, posed by the nearest `Animator` on its node or above; without one it stands at rest.
///
/// Its feet are at the node's pivot, and in the world 100 canvas units make one unit. On a canvas, a node that has a
/// height is filled by it instead: the figure stands on the middle of the bottom edge.
class Figure : public Graphic {
    COMPONENT(Figure, Graphic);

public:
    /// Whose parts it shows: the controller that was set, or else the animator's. May be null.
    const AnimatorController* Look() const;
    void SetLook(const AnimatorController* newLook) { look = newLook; }

    /// Pictures that take the places of the parts' own, back to front; parts beyond the list keep theirs.
    const std::vector<Sprite>& Pictures() const { return pictures; }
    void SetPictures(std::vector<Sprite> newPictures) { pictures = std::move(newPictures); }

    /// The world rectangle of the standing figure, whatever it is doing.
    Rect Bounds() const;

    void Draw(Painter& painter, const Rect& rect) override;

    /// Light added to every part; black adds none.
    Color flash = kBlack;

private:
    void DrawPart(Painter& whole, const Transform& placement, const Sprite& sprite, const Rect& area,
                  float alpha) const;

    /// From the figure's own units to the node's.
    Transform PlacementIn(const Rect& rect, const AnimatorController& shown) const;

    const AnimatorController* look = nullptr;
    std::vector<Sprite> pictures;
};

}  // namespace asteron
