// The gold land.

#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"
#include "modes/gold_land/gold_land_popup.h"
#include "net/net_connection.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

void GameSceneUI::OnGoldLandClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // A single request needs no ScreenLoad. IsCanclePopup is asked inside the handler, when the
    // answer arrives, because its value at the click may be out of date by then.
    NetConnection::NewRequest("get_player_gold_dungeon_info")
        .SetOnObject(WhileAlive([](const Response& response) {
            if (!IsCanclePopup()) {
                GoldLandPopup::Open(response.Payload());
            }
        }))
        .Call();
}

namespace {

const HudButton kGoldLand("OnGoldLandClick", &GameSceneUI::OnGoldLandClick);

}  // namespace
}  // namespace asteron
