/*
 * Starts and stops a set of upgrade cards. Init opens the popup and then runs Enter, which a host
 * page can call by itself; Exit undoes Enter by ending the cards' wallet subscriptions.
 */
#include "battle/laboratory/ingame_upgrade_popup.h"

#include "battle/laboratory/ingame_upgrade_ui_info.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(IngameUpgradePopup) {
    FIELDS(scrollRect, upgradeUIInfos);
}

void IngameUpgradePopup::Init(int id) {
    SideBasePopup::Init(id);
    OnEnter();
    Enter();
}

void IngameUpgradePopup::Enter() {
    for (const Ref<IngameUpgradeUIInfo>& upgrade : upgradeUIInfos) {
        upgrade->Init();
    }
    scrollRect->SetNormalizedPosition(0);
}

void IngameUpgradePopup::Exit() {
    for (const Ref<IngameUpgradeUIInfo>& upgrade : upgradeUIInfos) {
        upgrade->Clear();
    }
}

}  // namespace asteron
