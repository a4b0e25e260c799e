/*
 * Shows draw lists in a window in one of two ways, chosen once at construction. If SDL accepts the
 * blend mode, each call is drawn as triangles from a texture of its atlas page, which is created
 * on first use and then updated where the page changed. Otherwise the whole frame is rasterised in
 * memory and copied over as one picture.
 */
#include "engine/sdl/renderer.h"

namespace asteron {
namespace {

// Checks the size alone; the fields must also keep SDL's order, as `Submit` casts the array.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex), "vertices are handed to SDL as they are");

SDL_BlendMode PremultipliedBlend() {
    // The source factor is one because colours already contain their alpha. Half-transparent white
    // is stored as 0.5 and gives 0.5 over black; multiplying by alpha again would give 0.25.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Upload(SDL_Texture* texture, Bitmap& bitmap, PixelRect area) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    // The pitch is that of the whole bitmap, even for a narrow area, so that each row starts in
    // the right place.
    SDL_UpdateTexture(texture, &rect, &bitmap.At(area.x, area.y), bitmap.width * sizeof(Pixel));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, bool waitsForDisplay)
    : renderer(SDL_CreateRenderer(&window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)) {
    if (!renderer) {
        ThrowSdlError("Cannot draw into the window");
    }
    // Also serves as the test: SDL reports an error for a blend mode that the renderer does not
    // support.
    canBlend = SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0;
}

Vector2 SdlRenderer::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::Present(const DrawList& frame) {
    if (canBlend) {
        Submit(frame);
    } else {
        SubmitAsPixels(frame);
    }
    SDL_RenderPresent(renderer.get());
    // Drops the textures of pages that no longer exist. Ordering the map by owner keeps the keys
    // in place after they expire.
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
}

SDL_Texture* SdlRenderer::TextureOf(const std::shared_ptr<AtlasPage>& page) {
    // Makes an empty entry for a new page, which is filled below.
    Texture& texture = textures[page];
    if (!texture) {
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page->width,
                                        page->height));
        if (!texture) {
            ThrowSdlError("Cannot make a texture");
        }
        SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        // A new texture has no content yet, so the whole page replaces any smaller pending areas.
        page->changes = {{0, 0, page->bitmap.width, page->bitmap.height}};
    }
    // Taking the list empties it, so each change is uploaded once.
    for (const PixelRect& area : std::exchange(page->changes, {})) {
        Upload(texture.get(), page->bitmap, area);
    }
    return texture.get();
}

void SdlRenderer::Submit(const DrawList& frame) {
    const Pixel background = Pixel::Pack(frame.background);
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Call& call : frame.calls) {
        // Every call passes the full vertex array, because the indices count from its start; only
        // the range of indices differs.
        SDL_RenderGeometry(renderer.get(), TextureOf(call.page),
                           reinterpret_cast<const SDL_Vertex*>(frame.vertices.data()),
                           static_cast<int>(frame.vertices.size()), &frame.indices[call.firstIndex], call.indexCount);
    }
}

void SdlRenderer::SubmitAsPixels(const DrawList& frame) {
    Bitmap pixels = frame.Rasterize();
    // Made anew for each frame and released on return.
    const Texture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            pixels.width, pixels.height));
    Upload(texture.get(), pixels, {0, 0, pixels.width, pixels.height});
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
}

}  // namespace asteron
