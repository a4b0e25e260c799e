/*
 * Dresses the gold land scene when it wakes with one of its numbered shore pictures and writes the
 * buff line on request. Other code reaches the view through the static instance, which is set on
 * waking and emptied on destruction.
 */
#include "modes/gold_land/gold_land_scene_ui.h"

#include "base/format.h"
#include "base/random.h"
#include "engine/assets/content_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(GoldLandSceneUI) {
    FIELDS(goldBuffText, backgroundRenderer);
}

void GoldLandSceneUI::Awake() {
    SoloSceneUI::Awake();
    instance = this;
    // The layout's shore stays when the picture cannot be had.
    const std::string address =
        Format("Backgrounds/goldisland_ingame_bg{0:D2}", Random::Range(1, kBackgroundCount + 1));
    // The draw runs from 1 to 3, and a 2 asks for "Backgrounds/goldisland_ingame_bg02".
    ContentLoader::LoadSprite(address, WhileAlive([this](Sprite background) {
                                  if (background) {
                                      backgroundRenderer->SetSprite(background);
                                  }
                              }));
}

void GoldLandSceneUI::OnDestroy() {
    instance = nullptr;
}

void GoldLandSceneUI::SetTextGoldBuff(const std::string& text) {
    goldBuffText->SetText(text);
}

}  // namespace asteron
