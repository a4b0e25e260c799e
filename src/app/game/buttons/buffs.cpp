// The button of the timed buffs.

#include "app/game/game_manager.h"
#include "engine/layout/component_type.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

void OnBuffClick(GameManager&) {
    if (!GameManager::RefusesForBoss()) {
        PopupContainer::CreatePopup(PopupType::IngameBuffPopup)->Init(std::string());
    }
}

const GameButton kBuffs("OnBuffClick", OnBuffClick);

}  // namespace
}  // namespace asteron
