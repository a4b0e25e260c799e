// The team's formation.

#include "app/hud/game_scene_ui.h"
#include "heroes/team/hero_popup.h"

namespace asteron {

void GameSceneUI::OnTeamSettingClick() {
    if (!IsCanclePopup()) {
        HeroPopup::Open();
    }
}

}  // namespace asteron
