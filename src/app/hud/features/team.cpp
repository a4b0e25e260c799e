// The team's formation.

#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"
#include "heroes/team/hero_popup.h"

namespace asteron {

namespace {

void OnTeamSettingClick(GameSceneUI&) {
    // The formation opens from data already at hand, so this one check covers the whole click.
    if (!GameSceneUI::IsCanclePopup()) {
        HeroPopup::Open();
    }
}

const HudButton kTeamSetting("OnTeamSettingClick", OnTeamSettingClick);

}  // namespace
}  // namespace asteron
