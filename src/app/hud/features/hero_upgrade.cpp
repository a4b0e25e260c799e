// The heroes' upgrades.

#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameSceneUI::OnHeroUpgradeClick() {
    if (!IsCanclePopup()) {
        // TODO(heroes): UpgradePopup::Open
    }
}

}  // namespace asteron
