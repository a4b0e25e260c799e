/*
 * Draws one tab toggle of the equipment popup: its label, highlight, lock cover and dot. Apply
 * assigns the tab, Refresh redraws when the selection changes, and a click goes out through
 * onToggleInfoClick, which leaves the actual switch to the popup.
 */
#include "items/popup/equip_toggle_info.h"

#include "app/unlocks/unlock_info.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "items/popup/equip_look.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

using TabType = EquipPopup::TabType;

const char* LabelOf(TabType tab) {
    switch (tab) {
        case TabType::Equip:
            return "장비";
        case TabType::Relic:
            return "유물";
        case TabType::Costume:
            return "코스튬";
        case TabType::CostumeBadge:
            return "뱃지";
        default:
            return "";
    }
}

NType NoticeOf(TabType tab) {
    switch (tab) {
        case TabType::Relic:
            return NType::Relic_;
        case TabType::Costume:
            return NType::Costume_;
        // The equipment and badge tabs ask for no notice kind of their own.
        default:
            return NType::None;
    }
}

}  // namespace

DESCRIBE(EquipToggleInfo) {
    FIELDS(toggleInfoText, toggleSelectObj, goLock, notiObj);
    HANDLERS(OnToggleInfoClick);
}

void EquipToggleInfo::Apply(TabType tab, bool isSelected) {
    // Comes first, as Refresh and SetLock both read it.
    tapType = tab;
    toggleInfoText->SetText(LabelOf(tab));
    Refresh(isSelected);
    SetLock();
}

void EquipToggleInfo::Refresh(bool isSelected) {
    isToggle = isSelected;
    toggleInfoText->SetColor(Equip::LabelColor(isToggle));
    toggleSelectObj->SetActive(isToggle);
    Equip::DrawSeenDot(notiObj, NoticeOf(tapType), isToggle);
}

// The cover hides itself once its stage is behind the player. The layout gives it the costumes' stage.
void EquipToggleInfo::SetLock() {
    // Badges open at another stage than the one in the layout, so their cover is told before it is
    // shown.
    if (tapType == TabType::CostumeBadge) {
        goLock->GetComponent<UnLockInfo>()->SetUnLockType(UnLockType::Stage100179_Badge);
    }
    goLock->SetActive(tapType == TabType::Costume || tapType == TabType::CostumeBadge);
}

void EquipToggleInfo::OnToggleInfoClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // The popup ignores a click on the open tab, but the sound has played by then.
    if (onToggleInfoClick) {
        onToggleInfoClick(tapType);
    }
}

}  // namespace asteron
