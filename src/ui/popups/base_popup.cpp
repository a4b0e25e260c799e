#include "ui/popups/base_popup.h"

#include "engine/canvas/canvas.h"
#include "engine/layout/describe.h"
#include "net/response.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"

namespace asteron {

DESCRIBE(BasePopup) {
    HANDLERS(Close);
}

void BasePopup::Init(int) {
    Pop(true);
}

void BasePopup::Init(const std::string&) {
    Pop(true);
}

void BasePopup::Close() {
    LeaveStack();
    FinishClosing();
}

void BasePopup::Pop(bool isOverlay) {
    PopupContainer::Pop(this, isOverlay);
}

BasePopup& BasePopup::SetNetResponse(const Response& answer) {
    res = std::make_shared<Response>(answer);
    return *this;
}

BasePopup& BasePopup::SetIgnoreBossSpawnCheck() {
    isIgnoreBossSpawnCheck = true;
    return *this;
}

BasePopup& BasePopup::SetBlockCloseByBossSpawn() {
    isBlockCloseByBossSpawn = true;
    return *this;
}

// The stack drops its top entry whoever asks, so a second close would take another popup's. A popup that slides out
// is still seen for a moment and still covers what it covered, but none of its controls hears a tap any more: a second
// tap on one of its buttons would ask again for what the first has done, and one let through would land on whatever lay
// beneath, which the player did not aim at.
void BasePopup::LeaveStack() {
    if (std::exchange(hasLeftStack, true)) {
        return;
    }
    SwallowTaps();
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    PopupContainer::Close();
}

void BasePopup::SwallowTaps() {
    Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) {
        group = node->AddComponent<CanvasGroup>();
    }
    group->interactable = false;
}

void BasePopup::FinishClosing() {
    node->Destroy();
    Ui::Events().popupClosed(!PopupContainer::GetActivatedPopup() && !isIgnoreBossSpawnCheck);
}

}  // namespace asteron
