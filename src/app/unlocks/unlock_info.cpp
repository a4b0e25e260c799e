#include "app/unlocks/unlock_info.h"

#include "core/schema/rows/account.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/ui_button.h"

namespace asteron {
namespace {

constexpr int kFirstLabCap = 10;
constexpr int kSecondLabCap = 20;

/// A lock of the laboratory only matters once the upgrade has reached the cap that it lifts.
bool IsBelowLabCap(UnLockType type) {
    const Row<PlayerInfoData> account = PlayerInfo();
    switch (type) {
        case UnLockType::Stage100015_Laboratory_AttackSpeed20:
            return account->battle_speed_level < kFirstLabCap;
        case UnLockType::Stage100015_Laboratory_Fever20:
            return account->fever_level < kFirstLabCap;
        case UnLockType::Stage100015_Laboratory_ColleagueAttack20:
            return account->colleague_attack_level < kFirstLabCap;
        case UnLockType::Stage100030_Laboratory_AttackSpeed30:
            return account->battle_speed_level < kSecondLabCap;
        case UnLockType::Stage100030_Laboratory_Fever30:
            return account->fever_level < kSecondLabCap;
        case UnLockType::Stage100030_Laboratory_ColleagueAttack30:
            return account->colleague_attack_level < kSecondLabCap;
        default:
            return false;
    }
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
    const bool matters = !IsBelowLabCap(unLockType);
    const bool isLocked = matters && UnLockManager::IsLocked(unLockType);
    SetActiveObject(isLocked);
    SetInteractableParentsBtn(isLocked);
    if (!matters) {
        return;
    }
    SetTextUnLockLevel(Format("{0} 스테이지", UnLockManager::GetUnLockStageValue(unLockType)));
    if (!isLocked && UnLockManager::ContainsNextUnLockType(unLockType)) {
        unLockType = UnLockManager::GetNextUnLockType(unLockType);
        RefreshUI();
    }
}

void UnLockInfo::OnButtonClick() {
    const std::string message = UnLockManager::GetUnLockMessage(unLockType);
    if (!message.empty()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        SimpleNoti::Show(message);
    }
}

void UnLockInfo::SetTextUnLockLevel(std::string text) {
    unLockLeveltext->SetText(std::move(text));
}

void UnLockInfo::SetInteractableParentsBtn(bool isLocked) {
    for (Ref<Node> place = node; place; place = place->Parent()) {
        if (const Ref<UIButton> button = place->GetComponent<UIButton>()) {
            button->SetInteractable(!isLocked);
            button->UpdateState(isLocked ? UIButton::State::DISENABLE : UIButton::State::ENABLE);
        }
    }
}

}  // namespace asteron
