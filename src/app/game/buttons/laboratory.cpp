// The laboratory's button.

#include "app/game/game_manager.h"
#include "engine/layout/component_type.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

void OnUpgradeClick(GameManager&) {
    // `RefusesForBoss` shows its own notice, so a refused tap needs no other answer here.
    if (!GameManager::RefusesForBoss()) {
        PopupContainer::CreatePopup(PopupType::IngameUpgradePopup)->Init(-1);
    }
}

// Built during static initialization, it ties the name to the handler.
const GameButton kLaboratory("OnUpgradeClick", OnUpgradeClick);

}  // namespace
}  // namespace asteron
