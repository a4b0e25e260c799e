/*
 * Rasterises pictures, letters and emoji on first use and caches where each lies on a page. A
 * lookup that misses its map makes a bitmap and passes it to `Share`, which copies it to a shelf
 * that `FindShelf` finds or opens; a large picture gets its own page. `BeginFrame` comes before a
 * frame's lookups, since it may empty the maps and so end the references they gave out.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/graphics/pictures/picture.h"
#include "engine/graphics/text/font.h"

namespace asteron {
namespace {

constexpr int kPageSize = 4096;
/// Each patch repeats its edge this far, so that filtering never reaches its neighbour.
constexpr int kGutter = 1;
constexpr int kShelfStep = 8;
constexpr int kLargestSharedArea = 600 * 600;
constexpr float kLongestSide = 4000;
/// A picture that grows from nothing is not rasterised again and again while it is tiny.
constexpr float kShortestLongSide = 24;
/// A frame that needs more than one page must not make the atlas start afresh each time.
constexpr int kFramesBetweenFreshStarts = 600;
constexpr int kMostSharedPages = 2;
constexpr int kFramesUntilUnused = 600;
constexpr float kSpreadStepsPerPixel = 4;

// Turns pixels with y down into shares of the page, so the bottom has the larger y: an area at (1,
// 1) of 10 by 20 has its bottom left at (1, 21) and its top right at (11, 1), before the division
// by the page's size.
Patch PatchOf(std::shared_ptr<AtlasPage> page, PixelRect area) {
    const Vector2 perPixel{1.0f / page->width, 1.0f / page->height};
    const Vector2 topLeft{static_cast<float>(area.x), static_cast<float>(area.y)};
    const Vector2 size{static_cast<float>(area.width), static_cast<float>(area.height)};
    return {std::move(page),
            (topLeft + Vector2{0, size.y}) * perPixel,
            (topLeft + Vector2{size.x, 0}) * perPixel,
            {{}, size}};
}

Patch OnOwnPage(Bitmap bitmap) {
    const PixelRect whole{0, 0, bitmap.width, bitmap.height};
    return PatchOf(std::make_shared<AtlasPage>(whole.width, whole.height, std::move(bitmap), std::vector{whole}),
                   whole);
}

/// Empty when the picture is at fault, which is logged.
Bitmap TryRasterize(const Picture& picture, int width, int height) {
    try {
        return picture.Rasterize(width, height);
    } catch (const std::exception& error) {
        Log::Error("Sprite {}: {}", picture.name, error.what());
        return {};
    }
}

// Equal channels are white with its alpha already multiplied in.
void Whiten(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    }
}

}  // namespace

void Atlas::BeginFrame() {
    ++frame;
    // A third page forces a fresh start at the next frame; a second waits until more than 600
    // frames have passed since the last one.
    if (sharedPageCount > kMostSharedPages ||
        (sharedPageCount > 1 && frame - lastFreshStart > kFramesBetweenFreshStarts)) {
        const int64_t now = frame;
        *this = {};
        frame = lastFreshStart = now;
    }
    // Only own pages are dropped singly, since space on a shelf is not given back.
    std::erase_if(pictures, [&](const auto& entry) {
        return entry.second.hasOwnPage && frame - entry.second.lastFrame > kFramesUntilUnused;
    });
}

const Patch& Atlas::White() {
    if (!white.page) {
        white = Share(Bitmap(1, 1, Pixel::Pack(kWhite)));
    }
    return white;
}

const Patch& Atlas::OfPicture(const Picture& picture, float pixelsPerUnit, bool isSilhouette) {
    const float longSide = std::max(picture.size.x, picture.size.y);
    // The long side gets at least 24 pixels, or one per unit if the picture is smaller than that,
    // and at most 4000: 100 by 50 units at a scale of 0.1 become 24 by 12 pixels, not 10 by 5.
    const Vector2 size =
        picture.size * std::clamp(pixelsPerUnit, std::min(kShortestLongSide / longSide, 1.0f), kLongestSide / longSide);
    const int width = std::max(1, static_cast<int>(size.x + 0.5f));
    for (auto [entry, end] = pictures.equal_range(&picture); entry != end; ++entry) {
        if (PictureVersion& version = entry->second; version.width == width && version.isSilhouette == isSilhouette) {
            version.lastFrame = frame;
            return version.patch;
        }
    }

    Bitmap bitmap = TryRasterize(picture, width, std::max(1, static_cast<int>(size.y + 0.5f)));
    if (isSilhouette) {
        Whiten(bitmap);
    }
    // Height counts by itself, as a tall picture would open a tall shelf: 100 by 1100 pixels is
    // under the area limit but over 1024.
    const bool isLarge = bitmap.width * bitmap.height > kLargestSharedArea || bitmap.height > kPageSize / 4;
    const Patch patch = isLarge ? OnOwnPage(std::move(bitmap)) : Share(bitmap);
    // A picture that failed is stored with an empty patch, so this version is not tried again
    // until a fresh start.
    return pictures.emplace(&picture, PictureVersion{width, isSilhouette, isLarge, frame, patch})->second.patch;
}

const Patch& Atlas::OfLetter(char32_t code, int pixelSize, float spread) {
    const auto spreadSteps = static_cast<uint64_t>(spread * kSpreadStepsPerPixel + 0.5f);
    // Spread is kept in quarter pixels, so 0.6 becomes two steps, drawn as 0.5. The code has the
    // low 32 bits and the size the next 16, so a size must stay below 65536.
    const auto [entry, isNew] = letters.try_emplace(spreadSteps << 48 | static_cast<uint64_t>(pixelSize) << 32 | code);
    Patch& patch = entry->second;
    if (!isNew) {
        return patch;
    }
    const Font::Glyph glyph = Font::RenderLetter(code, pixelSize);
    if (!glyph.bitmap.IsEmpty()) {
        const int margin = static_cast<int>(std::ceil(spread)) + 1;
        const Bitmap padded = glyph.bitmap.Padded(margin);
        patch = Share(spreadSteps > 0 ? padded.Spread(spreadSteps / kSpreadStepsPerPixel, kWhite) : padded);
        // `glyph.top` counts downward from the pen, hence the minus: with a top of -10, a height
        // of 10 and a margin of 1, the padded letter runs from -1 to 11.
        const Vector2 corner{static_cast<float>(glyph.left - margin),
                             static_cast<float>(margin - glyph.top - padded.height)};
        patch.pixels = {corner, corner + padded.Size()};
    }
    return patch;
}

const Patch& Atlas::OfEmoji(const std::string& sequence, int pixelSize) {
    const auto [entry, isNew] = emoji.try_emplace(sequence + std::to_string(pixelSize));
    if (isNew) {
        entry->second = Share(Font::RenderEmoji(sequence).Resized(pixelSize, pixelSize));
    }
    return entry->second;
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    // A height of 35 rounds up to 40 and accepts shelves from 35 to 60, so that small items do not
    // waste tall rows.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= shelfHeight * 3 / 2 && shelf.used + width <= kPageSize) {
            return shelf;
        }
    }
    if (!sharedPage || sharedPage->bitmap.height + shelfHeight > kPageSize) {
        // Patches divide by the page's full size, not the bitmap's, so they stay right while the
        // bitmap grows shelf by shelf.
        sharedPage = std::make_shared<AtlasPage>(kPageSize, kPageSize, Bitmap(kPageSize, 0));
        sharedPage->bitmap.pixels.reserve(kPageSize * kPageSize);
        shelves.clear();
        ++sharedPageCount;
    }
    Bitmap& bitmap = sharedPage->bitmap;
    shelves.push_back({.top = bitmap.height, .height = shelfHeight});
    bitmap.height += shelfHeight;
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    return shelves.back();
}

Patch Atlas::Share(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        return {};
    }
    const int width = bitmap.width + 2 * kGutter;
    const int height = bitmap.height + 2 * kGutter;
    Shelf& shelf = FindShelf(width, height);
    const PixelRect area{std::exchange(shelf.used, shelf.used + width), shelf.top, width, height};
    for (int y = 0; y < height; ++y) {
        const int sourceY = std::clamp(y - kGutter, 0, bitmap.height - 1);
        for (int x = 0; x < width; ++x) {
            sharedPage->bitmap.At(area.x + x, area.y + y) =
                bitmap.At(std::clamp(x - kGutter, 0, bitmap.width - 1), sourceY);
        }
    }
    sharedPage->changes.push_back(area);
    return PatchOf(sharedPage, {area.x + kGutter, area.y + kGutter, bitmap.width, bitmap.height});
}

}  // namespace asteron
