/*
 * Draws the lock over a feature and disables the buttons that hold it. Start subscribes to the
 * manager's event and draws once, and RefreshUI then runs again at each event. The type is state,
 * not just a setting: when a first laboratory lock opens, the component moves on to the second.
 */
#include "app/unlocks/unlock_info.h"

#include "core/rules/lab_upgrades.h"
#include "core/schema/rows/account.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/ui_button.h"

namespace asteron {
namespace {

/// A lock of the laboratory only matters once the upgrade has reached the cap that it lifts.
bool IsBelowLabCap(UnLockType type) {
    const Unlocks::LabStep* step = Unlocks::FindLabStep(type);
    // A type without a laboratory step is never below a cap, so its lock always matters. With a
    // cap of 20, level 19 is below it and level 20 is not.
    return step && (*PlayerInfo()).*LabUpgrade::Find(step->upgradeId)->level < step->cap;
}

}  // namespace

DESCRIBE(UnLockInfo) {
    FIELDS(unLockLeveltext);
    PROPERTIES(unLockType);
    HANDLERS(OnButtonClick);
}

void UnLockInfo::Start() {
    Listen(UnLockManager::Instance().unLockInfoChanged, &UnLockInfo::RefreshUI);
    RefreshUI();
}

void UnLockInfo::RefreshUI() {
    // A lock that does not matter yet is hidden and leaves the buttons enabled. Its type stays, so
    // a later refresh can still bring it up.
    const bool matters = !IsBelowLabCap(unLockType);
    const bool isLocked = matters && UnLockManager::IsLocked(unLockType);
    SetActiveObject(isLocked);
    SetInteractableParentsBtn(isLocked);
    if (!matters) {
        return;
    }
    SetTextUnLockLevel(Format("{0} 스테이지", UnLockManager::GetUnLockStageValue(unLockType)));
    // Redraws for the following lock. This repeats once at most, because the second types have no
    // successor.
    if (!isLocked && UnLockManager::ContainsNextUnLockType(unLockType)) {
        unLockType = UnLockManager::GetNextUnLockType(unLockType);
        RefreshUI();
    }
}

void UnLockInfo::OnButtonClick() {
    const std::string message = UnLockManager::GetUnLockMessage(unLockType);
    // The message is empty for a type without an announcement or a stage; the tap then gives
    // neither sound nor notice.
    if (!message.empty()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        SimpleNoti::Show(message);
    }
}

void UnLockInfo::SetTextUnLockLevel(std::string text) {
    unLockLeveltext->SetText(std::move(text));
}

void UnLockInfo::SetInteractableParentsBtn(bool isLocked) {
    // The climb starts at this node and goes on to the root, without stopping at the first button
    // found.
    for (Ref<Node> place = node; place; place = place->Parent()) {
        if (const Ref<UIButton> button = place->GetComponent<UIButton>()) {
            button->SetInteractable(!isLocked);
            button->UpdateState(isLocked ? UIButton::State::DISENABLE : UIButton::State::ENABLE);
        }
    }
}

}  // namespace asteron
