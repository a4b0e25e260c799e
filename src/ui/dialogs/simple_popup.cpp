/*
 * Builds a message popup whose buttons are instantiated one at a time under a shared row. The
 * opener adds buttons and chooses the back-key behaviour before Start, which passes the choice to
 * the shared BackKeyManager and lays out the row. OnDestroy lifts the block.
 */
#include "ui/dialogs/simple_popup.h"

#include "engine/canvas/arrangement.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/popups/back_key_manager.h"

namespace asteron {

DESCRIBE(SimplePopup) {
    FIELDS(titleText, descText, closeButtonObj, buttonGroupRectTr, globalButtonViewPrefab);
}

SimplePopup& SimplePopup::SetTextTitle(const std::string& value) {
    titleText->SetText(value);
    return *this;
}

SimplePopup& SimplePopup::SetTextDesc(const std::string& value) {
    descText->SetText(value);
    return *this;
}

SimplePopup& SimplePopup::SetActiveCloseButton(bool isActive) {
    closeButtonObj->SetActive(isActive);
    return *this;
}

SimplePopup& SimplePopup::SetBlockBackkey(bool isBlock) {
    isBlockBackkey = isBlock;
    return *this;
}

Ref<GlobalButtonView> SimplePopup::AddGlobalButton() {
    return globalButtonViewPrefab.Instantiate<GlobalButtonView>(buttonGroupRectTr);
}

void SimplePopup::Start() {
    // The field is read just once, here, so a later SetBlockBackkey changes nothing.
    BackKeyManager::instance->isBlock = isBlockBackkey;
    Arrangement::Rebuild(buttonGroupRectTr);
}

void SimplePopup::OnDestroy() {
    // The manager can be null by now, so it is tested before use.
    if (BackKeyManager::instance) {
        BackKeyManager::instance->isBlock = false;
    }
}

}  // namespace asteron
