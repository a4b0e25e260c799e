// The choice of dungeons.

#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"
#include "modes/hub/dungeon_select_popup.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

namespace {

void OnDungeonClick(GameSceneUI&) {
    // The sound sits inside the check too, so a click that IsCanclePopup refuses is silent and
    // does nothing.
    if (!GameSceneUI::IsCanclePopup()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        DungeonSelectPopup::Open();
    }
}

const HudButton kDungeon("OnDungeonClick", OnDungeonClick);

}  // namespace
}  // namespace asteron
