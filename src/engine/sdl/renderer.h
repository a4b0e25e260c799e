#pragma once

#include <map>
#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/sdl/surface.h"

namespace asteron {

/// Puts draw lists on an SDL window.
class SdlRenderer {
public:
    SdlRenderer(SDL_Window& window, bool waitsForDisplay);

    /// In pixels.
    Vector2 Size() const;
    void Present(const DrawList& frame);

private:
    using Texture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

    SDL_Texture* TextureOf(const std::shared_ptr<AtlasPage>& page);
    void Submit(const DrawList& frame);
    void SubmitAsPixels(const DrawList& frame);

    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    /// SDL's own software renderer cannot blend premultiplied colours; the frame is then rasterised by us.
    bool canBlend = false;
    std::map<std::weak_ptr<AtlasPage>, Texture, std::owner_less<>> textures;
};

}  // namespace asteron
