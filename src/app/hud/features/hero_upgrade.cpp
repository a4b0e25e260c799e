// The heroes' upgrades.

#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"
#include "heroes/upgrade/upgrade_popup.h"

namespace asteron {

namespace {

void OnHeroUpgradeClick(GameSceneUI&) {
    // This screen opens without a request, so one check at the click is enough; nothing can change
    // in between.
    if (!GameSceneUI::IsCanclePopup()) {
        UpgradePopup::Open();
    }
}

const HudButton kHeroUpgrade("OnHeroUpgradeClick", OnHeroUpgradeClick);

}  // namespace
}  // namespace asteron
