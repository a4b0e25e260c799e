// The heroes' upgrades.

#include "app/hud/game_scene_ui.h"
#include "heroes/upgrade/upgrade_popup.h"

namespace asteron {

void GameSceneUI::OnHeroUpgradeClick() {
    if (!IsCanclePopup()) {
        UpgradePopup::Open();
    }
}

}  // namespace asteron
