#pragma once

#include <boost/describe/enum.hpp>

#include "engine/graphics/effects.h"
#include "engine/graphics/graphic.h"
#include "engine/sprite.h"

namespace asteron {

/// Where the shown part of a filled image starts; the two radial ones start at the top.
BOOST_DEFINE_ENUM_CLASS(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

/// A sprite over the node's rectangle; one with borders is drawn as nine slices.
class Image : public Graphic {
    COMPONENT(Image, Graphic);

public:
    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite) { sprite = newSprite; }

    /// Gives the node the sprite's own size; without a sprite it does nothing.
    void SetNativeSize();

    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    void Draw(Painter& painter, const Rect& rect) override;

    FillFrom fillFrom = FillFrom::Left;
    /// Without a sprite, a rectangle of the colour is drawn instead of nothing.
    bool solid = false;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Repeats the sprite from the bottom left.
    bool tiled = false;
    /// A factor on the size of borders and tiles.
    float patternScale = 1;
    /// Adds its light to what lies beneath.
    bool additive = false;
    Gradient gradient{.isOn = false};

private:
    Sprite sprite;
    float fillAmount = 1;
};

}  // namespace asteron
