/*
 * Draws a sprite or a plain colour over a node's rectangle, as one piece, nine slices or repeated
 * tiles. Image::Draw settles the area, the ink and the patch, and hands them to a Pieces value,
 * which breaks the area up and sends each piece to the painter. The fill is cut against the whole
 * area and not against the single piece, so slices and tiles disappear as one image.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <array>

#include "engine/graphics/atlas.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/pictures/picture.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr Rect kWholePatch{{0, 0}, {1, 1}};
constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kMostTilesAcross = 200;

/// Draws the pieces of one image, each cut to the filled part.
struct Pieces {
    // `share` is the part of the patch that covers `rect`, from 0 to 1 on both axes. Slices can
    // come out empty, and are dropped here.
    void Draw(const Rect& rect, const Rect& share) const {
        if (rect.IsEmpty()) {
            return;
        }
        Polygon piece(patch, rect, ink, share);
        if (amount >= 1) {
            painter.Draw(patch, piece);
        } else if (from == FillFrom::Clockwise || from == FillFrom::CounterClockwise) {
            // A sector of more than half a turn is not convex, so it is drawn as two.
            const float angle = amount * 2 * kHalfTurn;
            // At an amount of 0.75 the angle is 1.5 pi, drawn as 0 to pi and pi to 1.5 pi. Up to
            // one half, the second call ends no later than it starts and draws nothing.
            DrawSector(piece, 0, std::min(angle, kHalfTurn));
            DrawSector(piece, kHalfTurn, angle);
        } else {
            const bool isHorizontal = from == FillFrom::Left || from == FillFrom::Right;
            const bool startsLow = from == FillFrom::Left || from == FillFrom::Bottom;
            const Vector2 axis = isHorizontal ? Vector2{1, 0} : Vector2{0, 1};
            // The direction points to the side that is kept. With 0.25 of an area from 0 to 100, a
            // fill from the left cuts at 25 and keeps what is lower; one from the right cuts at 75
            // and keeps what is higher.
            piece.Cut(Lerp(area.min, area.max, startsLow ? amount : 1 - amount), startsLow ? -axis : axis);
            painter.Draw(patch, piece);
        }
    }

    // The piece comes by value, since each sector cuts its own copy.
    void DrawSector(Polygon piece, float startAngle, float endAngle) const {
        if (endAngle > startAngle) {
            const float side = from == FillFrom::Clockwise ? 1 : -1;
            // The direction of travel at an angle from the top: clockwise it is (1, 0) at the
            // start and (0, -1) after a quarter turn. Keeping what lies onward of the start and
            // behind the end leaves the sector.
            const auto onward = [&](float angle) { return Vector2{side * std::cos(angle), -std::sin(angle)}; };
            piece.Cut(area.Center(), onward(startAngle));
            piece.Cut(area.Center(), -onward(endAngle));
            painter.Draw(patch, piece);
        }
    }

    void DrawSlices(const Borders& shown, const Picture& picture) const {
        const auto grid = [](const Rect& rect, const Borders& borders) {
            return std::array{rect.min, rect.min + Vector2{borders.left, borders.bottom},
                              rect.max - Vector2{borders.right, borders.top}, rect.max};
        };
        // Both grids have four lines to an axis, so corner slices map to corner slices even when
        // `shown` has been shrunk.
        const auto points = grid(area, shown);
        const auto sources = grid({{}, picture.size}, picture.borders);
        const Vector2 perUnit{1 / picture.size.x, 1 / picture.size.y};
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                Draw({{points[column].x, points[row].y}, {points[column + 1].x, points[row + 1].y}},
                     {Vector2{sources[column].x, sources[row].y} * perUnit,
                      Vector2{sources[column + 1].x, sources[row + 1].y} * perUnit});
            }
        }
    }

    void DrawTiles(Vector2 tileSize) const {
        // Holds the number of polygons down: tiles 2 wide in an area 1000 wide would take 500
        // across, so they are widened to 1000 / 200 = 5.
        const Vector2 tile{std::max(tileSize.x, area.Size().x / kMostTilesAcross),
                           std::max(tileSize.y, area.Size().y / kMostTilesAcross)};
        for (float y = area.min.y; y < area.max.y; y += tile.y) {
            for (float x = area.min.x; x < area.max.x; x += tile.x) {
                const Rect rect = Rect{{x, y}, Vector2{x, y} + tile}.Intersection(area);
                // A tile cut off by the area's edge shows a smaller share of the patch, so the
                // pattern is not squeezed.
                Draw(rect, {{}, {rect.Size().x / tile.x, rect.Size().y / tile.y}});
            }
        }
    }

    Painter& painter;
    const Patch& patch;
    Rect area;
    Ink ink;
    FillFrom from;
    float amount;
};

// The tighter axis sets the scale: a shape of 100 by 50 in 200 by 200 becomes 200 by 100, centred.
Rect FitInside(const Rect& rect, Vector2 shape) {
    const Vector2 half = shape * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y) / 2;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

DESCRIBE(Image) {
    PROPERTIES(sprite, fillFrom, solid, keepAspect, tiled, patternScale, additive, gradient);
    // Goes through the setter, so that amounts from a layout are limited too.
    type.AddProperty("fillAmount", &Image::SetFillAmount);
}

void Image::SetNativeSize() {
    if (sprite) {
        node->SetSize(sprite.Size());
    }
}

void Image::SetFillAmount(float amount) {
    // Nothing out of nothing, which is not a number, is an empty bar.
    fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::Draw(Painter& painter, const Rect& rect) {
    if ((!sprite && !solid) || fillAmount <= 0 || rect.IsEmpty() || !painter.Shows(rect)) {
        return;
    }
    const Rect area = sprite && keepAspect ? FitInside(rect, sprite.Size()) : rect;
    // An additive image uses its colour alone and ignores the gradient.
    const Ink ink = additive ? Ink::Light(GetColor()) : Ink(GetColor(), gradient, area);
    const auto piecesOf = [&](const Patch& patch) { return Pieces{painter, patch, area, ink, fillFrom, fillAmount}; };
    if (!sprite) {
        piecesOf(painter.GetAtlas().White()).Draw(area, kWholePatch);
        return;
    }

    const Picture& picture = sprite.GetPicture();
    const Vector2 patternSize = picture.size * patternScale;
    // Tiling takes precedence over borders, and keepAspect draws a bordered sprite whole.
    if (tiled) {
        piecesOf(painter.PatchOf(sprite, patternSize)).DrawTiles(patternSize);
    } else if (picture.borders.IsEmpty() || keepAspect) {
        piecesOf(painter.PatchOf(sprite, area.Size())).Draw(area, kWholePatch);
    } else {
        const Borders shown = (picture.borders * patternScale).FittedInto(area.Size());
        piecesOf(painter.PatchOf(sprite, patternSize)).DrawSlices(shown, picture);
    }
}

}  // namespace asteron
