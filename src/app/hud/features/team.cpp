// The team's formation.

#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameSceneUI::OnTeamSettingClick() {
    if (!IsCanclePopup()) {
        // TODO(heroes): HeroPopup::Open
    }
}

}  // namespace asteron
