/*
 * Passes each button of the menu on to the object that opens the matching lobby: the tower's to
 * GameManager, the other two to GameSceneUI. A click does nothing while its receiver is absent.
 */
#include "modes/hub/dungeon_select_popup.h"

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "engine/layout/describe.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron {

DESCRIBE(DungeonSelectPopup) {
    HANDLERS(OnRushTowerClick, OnGoldLandClick, OnDealRankClick);
}

Ref<DungeonSelectPopup> DungeonSelectPopup::Open() {
    return PopupContainer::CreatePopup<DungeonSelectPopup>();
}

void DungeonSelectPopup::OnRushTowerClick() {
    if (GameManager::instance) {
        GameManager::instance->OnRushTowerClick();
    }
}

void DungeonSelectPopup::OnGoldLandClick() {
    if (GameSceneUI::Instance()) {
        GameSceneUI::Instance()->OnGoldLandClick();
    }
}

void DungeonSelectPopup::OnDealRankClick() {
    if (GameSceneUI::Instance()) {
        GameSceneUI::Instance()->OnDealRankClick();
    }
}

void DungeonSelectPopup::Close() {
    BasePopup::Close();
    // Tickets can be spent while the menu is open, so the hub's dot is worked out afresh on
    // leaving.
    NoticeManager::Refresh(NType::Dungeon_);
}

}  // namespace asteron
