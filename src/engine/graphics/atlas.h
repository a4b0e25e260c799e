#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace asteron {

struct Picture;

/// Where a rasterised picture or letter lies. It holds until the next frame begins.
struct Patch {
    /// Null when there is nothing to draw.
    std::shared_ptr<AtlasPage> page;
    /// The page points of its bottom-left and top-right corners.
    Vector2 bottomLeft;
    Vector2 topRight;
    /// For a letter, its rectangle from the pen, in pixels with y up.
    Rect pixels;

    /// The page point at a share of its width and height, y up.
    Vector2 At(Vector2 share) const { return bottomLeft + (topRight - bottomLeft) * share; }
};

/// Rasterises pictures and letters when they are first drawn, and keeps them together on one large page, so that most
/// of a frame is one draw call. Only large pictures get pages of their own.
class Atlas {
public:
    /// Starts afresh when the shared page has run over, and drops the large pictures that are long out of use.
    void BeginFrame();

    /// Plain white, for flat colours.
    const Patch& White();
    /// A silhouette is white wherever the picture is not clear.
    const Patch& OfPicture(const Picture& picture, float pixelsPerUnit, bool isSilhouette = false);
    /// `spread` thickens the letter by that many pixels all round.
    const Patch& OfLetter(char32_t code, int pixelSize, float spread);
    const Patch& OfEmoji(const std::string& sequence, int pixelSize);

private:
    /// A row of the newest shared page, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    struct PictureVersion {
        int width = 0;
        bool isSilhouette = false;
        bool hasOwnPage = false;
        int64_t lastFrame = 0;
        Patch patch;
    };

    Shelf& FindShelf(int width, int height);
    Patch Share(const Bitmap& bitmap);

    std::shared_ptr<AtlasPage> sharedPage;
    std::vector<Shelf> shelves;
    int sharedPageCount = 0;
    int64_t frame = 0;
    int64_t lastFreshStart = 0;

    Patch white;
    std::unordered_multimap<const Picture*, PictureVersion> pictures;
    std::unordered_map<uint64_t, Patch> letters;
    std::unordered_map<std::string, Patch> emoji;
};

}  // namespace asteron
