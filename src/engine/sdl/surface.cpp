/*
 * Reads picture files and SVG text through SDL_image into `Bitmap`, and writes bitmaps as PNG.
 * Both readers end in `ToBitmap`, which multiplies the colours by alpha; `SavePng` divides it out
 * again. A null or failed result from SDL becomes an exception with SDL's reason.
 */
#include "engine/sdl/surface.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace asteron {
namespace {

constexpr int kBitsPerPixel = 32;

}  // namespace

void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Bitmap ToBitmap(SDL_Surface& surface) {
    const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        ThrowSdlError("Cannot convert a picture");
    }
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        // Rows are `pitch` bytes apart, which may be more than the width times the pixel size.
        const auto* row = static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch;
        for (int x = 0; x < surface.w; ++x, row += sizeof(Pixel)) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            const auto faded = [&](int channel) { return static_cast<uint8_t>((row[channel] * row[3] + 127) / 255); };
            bitmap.At(x, y) = {faded(0), faded(1), faded(2), row[3]};
        }
    }
    return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface) {
        ThrowSdlError(file.string());
    }
    return ToBitmap(*surface);
}

Bitmap Bitmap::FromSvg(const std::string& document) {
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())));
    // A stream that could not be made takes the same error path as a bad document.
    const Surface surface(stream ? IMG_LoadSVG_RW(stream.get()) : nullptr);
    if (!surface) {
        ThrowSdlError("Cannot draw an SVG");
    }
    return ToBitmap(*surface);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // At alpha 0 the colour is gone, and dividing by it would fail.
        if (pixel.a > 0) {
            const Color channels = pixel.Unpack();
            pixel = Pixel::Pack((channels * (1 / channels.a)).WithAlpha(channels.a));
        }
    }
    // The surface borrows the pixels of `straight`, which must therefore outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, kBitsPerPixel,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        ThrowSdlError(file.string());
    }
}

}  // namespace asteron
