// The choice of dungeons.

#include "app/hud/game_scene_ui.h"
#include "modes/hub/dungeon_select_popup.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

void GameSceneUI::OnDungeonClick() {
    if (!IsCanclePopup()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        DungeonSelectPopup::Open();
    }
}

}  // namespace asteron
