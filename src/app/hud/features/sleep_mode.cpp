// The battery-saving screen.

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "app/sleep/sleep_mode_popup.h"
#include "engine/layout/component_type.h"
#include "engine/layout/prefab.h"

namespace asteron {

void GameManager::OnSleepModePopup() {
    // Created on first use and kept, so later calls show the same popup again. Init therefore runs
    // at every opening, after the node is active, and not just once.
    if (!sleepModePopup) {
        sleepModePopup = Prefab::Load("Prefabs/SleepModePopup").Instantiate<SleepModePopup>();
    }
    sleepModePopup->SetActive(true);
    sleepModePopup->Init();
}

namespace {

void OnSleepModeClick(GameSceneUI&) {
    GameManager::instance->OnSleepModePopup();
}

const HudButton kSleepMode("OnSleepModeClick", OnSleepModeClick);

}  // namespace
}  // namespace asteron
