// The order and the places of a draw's results.
#pragma once

#include "base/geometry.h"
#include "shop/gacha/gacha_draws.h"

namespace asteron::Gacha {

/// Chips fill whole rows and buff cards follow them; equipment is dealt out piece by piece, and shuffled.
Drops PrepareResults(E::ItemType gachaType, Drops items);

/// The grid of one draw, in canvas units.
struct ResultGrid {
    /// Kinds other than chip and equip get the grid of the relics and pets.
    static ResultGrid For(E::ItemType gachaType, int itemCount);

    /// With the left padding repeated on the right, so that the cells stand in the middle.
    float Width() const;
    /// How far the grid has moved up when the cell of this index appears.
    float RiseAt(int index) const;

    float leftPadding = 0;
    float topPadding = 0;
    Vector2 cellSize;
    Vector2 spacing;
    int columns = 0;
    /// The scale that a cell has at first, and the one that it pops toward.
    float startScale = 1;
    float popScale = 1;
    /// The cells that fit without rising, and the index at which it first rises.
    int cellsInView = 0;
    int firstRisingIndex = 0;
    /// From this many cells on, the player may scroll afterwards.
    int scrollThreshold = 0;
};

}  // namespace asteron::Gacha
