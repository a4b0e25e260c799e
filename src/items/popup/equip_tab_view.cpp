/*
 * Runs the two sub-tabs for common and exclusive equipment inside the first popup tab. Init
 * registers both views with tabPageMgr, Apply wires the toggles, and Enter and Exit follow the
 * popup's own tab switch. A click comes back through OnToggleInfoClick, which redraws the toggles
 * before the view changes.
 */
#include "items/popup/equip_tab_view.h"

#include "engine/layout/describe.h"
#include "items/equipment/common_equip_tab_view.h"
#include "items/exclusive/char_equip_tab_view.h"
#include "items/popup/equip_look.h"
#include "ui/notices/notice_ui.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/toggle_info.h"

namespace asteron {

using Equip::EType;

/// The toggle of one sub-tab, with the dot of its group.
class CommonEquipToggleInfo : public ToggleInfo<EType> {
    COMPONENT(CommonEquipToggleInfo, ToggleView);

public:
    static const char* GetName(EType type) {
        if (type == EType::END) {
            return "";
        }
        return type == EType::Common ? "공용 장비" : "전용 장비";
    }

    void Refresh(bool isSelect) {
        // The dot is an optional field, so a layout may leave it out.
        if (noti) {
            noti->Init();
            noti->Refresh(/*isForced=*/true);
        }
        SetTextToggle(GetName(eToggleType));
        SetColorText(Equip::LabelColor(isSelect));
        SetActiveSelect(isSelect);
    }

    void OnToggleInfoClick() override {
        // The exclusive tab sounds by itself, as it enters its first hero.
        if (eToggleType != EType::Character) {
            SoundManager::PlaySFX(SFXType::ef_btn_01);
        }
        ToggleInfo::OnToggleInfoClick();
    }

private:
    Ref<NoticeUI> noti;
};

DESCRIBE(CommonEquipToggleInfo) {
    OPTIONAL_FIELDS(noti);
    PROPERTIES(eToggleType);
}

DESCRIBE(EquipTabView) {
    FIELDS(toggleInfoList, commonTab, characterTab);
}

void EquipTabView::Init() {
    commonTab->Init();
    commonTab->Apply();
    commonTab->SetActive(false);
    characterTab->SetActive(false);
    tabPageMgr.Add(EType::Common, commonTab);
    tabPageMgr.Add(EType::Character, characterTab);
}

void EquipTabView::Apply() {
    for (const Ref<CommonEquipToggleInfo>& toggle : toggleInfoList) {
        toggle->onToggleInfoClick = WhileAlive(&EquipTabView::OnToggleInfoClick);
        // Selects by position, while SelectToggle goes by type, so the layout has to list the
        // common toggle first.
        toggle->Refresh(toggle == toggleInfoList.front());
    }
}

void EquipTabView::Enter() {
    SetActive(true);
    SelectToggle(EType::Common);
    // Exit leaves tabPageMgr on its last sub-tab, so the change is forced: common equipment may
    // still be the current state.
    tabPageMgr.ChangeState(EType::Common, /*forced=*/true);
}

void EquipTabView::Exit() {
    commonTab->Exit();
    SetActive(false);
}

void EquipTabView::OnToggleInfoClick(EType type) {
    // A click on the current sub-tab would otherwise enter it a second time.
    if (!tabPageMgr.IsState(type)) {
        SelectToggle(type);
        tabPageMgr.ChangeState(type);
    }
}

void EquipTabView::SelectToggle(EType type) {
    for (const Ref<CommonEquipToggleInfo>& toggle : toggleInfoList) {
        toggle->Refresh(toggle->eToggleType == type);
    }
}

}  // namespace asteron
