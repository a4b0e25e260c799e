/*
 * Paints a button background, either as one shared tint sprite under a colour or as a sprite under
 * white.
 */
#include "ui/widgets/button_background.h"

#include <array>

#include "engine/graphics/image.h"

namespace asteron {
namespace {

// Indexed by `BgColorType`, so both must keep the same order: Orange is 2 and takes 0xf55b00.
constexpr std::array kColors{Color::Hex(0x1ae600), Color::Hex(0xff0000), Color::Hex(0xf55b00),
                             Color::Hex(0x00e5c2), Color::Hex(0x8e9aac), Color::Hex(0xa64de3)};

}  // namespace

Color ColorOf(BgColorType type) {
    const auto index = static_cast<size_t>(type);
    return index < kColors.size() ? kColors[index] : kWhite;
}

void PaintButton(Image& background, Color color) {
    background.SetSprite(Sprite::Find("Theme/btn_tint"));
    background.SetColor(color);
}

void PaintButton(Image& background, Sprite sprite) {
    background.SetSprite(sprite);
    background.SetColor(kWhite.WithAlpha(background.Alpha()));
}

}  // namespace asteron
