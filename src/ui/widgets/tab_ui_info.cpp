/*
 * Shows one tab's label, selection marks and red dot, and reports taps by code. A tap does not
 * select the tab itself; the receiver does that through `OnSelect`.
 */
#include "ui/widgets/tab_ui_info.h"

#include "engine/layout/describe.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_util.h"

namespace asteron {

DESCRIBE(TabUIInfo) {
    OPTIONAL_FIELDS(label_Names, go_Selects, go_Noti);
    HANDLERS(OnTabClick);
}

void TabUIInfo::OnTabClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (const auto callback = onTabClick) {
        callback(tabCode);
    }
}

void TabUIInfo::OnSelect(bool isSelected) {
    isSelect = isSelected;
    for (const Ref<Node>& mark : go_Selects) {
        mark->SetActive(isSelect);
    }
}

void TabUIInfo::OnNoti() {
    // With no `onNoti` set, the dot is hidden.
    UIUtil::SetActive(go_Noti, onNoti && onNoti(tabCode));
}

void TabUIInfo::Apply(int code, bool isSelected) {
    tabCode = code;
    // Comes after the code is stored, because the query passes `tabCode`.
    OnNoti();
    OnSelect(isSelected);
}

void TabUIInfo::Refresh() {
    Apply(tabCode, isSelect);
}

void TabUIInfo::SetTextName(const std::string& text) {
    for (const Ref<Text>& label : label_Names) {
        label->SetText(text);
    }
}

}  // namespace asteron
