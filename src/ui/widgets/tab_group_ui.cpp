/*
 * Links a row of tabs to one owner: their taps and red dot queries pass through the group to the
 * owner's callbacks. A tab needs `SetTabUIInfo` before its taps get here.
 */
#include "ui/widgets/tab_group_ui.h"

#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "ui/widgets/tab_ui_info.h"

namespace asteron {

DESCRIBE(TabGroupUI) {
    FIELDS(tabUIInfos);
}

void TabGroupUI::SetTabUIInfo(int index, int code, const std::string& name) {
    TabUIInfo& tab = *tabUIInfos.at(index);
    tab.onTabClick = WhileAlive(&TabGroupUI::OnTabClick);
    tab.onNoti = [group = Ref<TabGroupUI>(this)](int asked) { return group->OnNoti(asked); };
    // Asks for the red dot at once, so `onNoti` has to be linked first. An owner that sets its own
    // `onNoti` later must call `Refresh`.
    tab.Apply(code, false);
    tab.SetTextName(name);
}

void TabGroupUI::SetTabUIInfo(int index, int code, const std::string& stringTID, bool) {
    SetTabUIInfo(index, code, ToText(stringTID));
}

void TabGroupUI::SetActiveTabUIInfo(int index, bool isActive) {
    tabUIInfos.at(index)->SetActive(isActive);
}

void TabGroupUI::ChangeState(int code) {
    tabCode = code;
    for (const Ref<TabUIInfo>& tab : tabUIInfos) {
        tab->OnSelect(tab->tabCode == code);
    }
}

void TabGroupUI::Refresh() {
    for (const Ref<TabUIInfo>& tab : tabUIInfos) {
        tab->Refresh();
    }
}

void TabGroupUI::OnTabClick(int code) {
    // Selects first, so the callback sees the new `tabCode` and may still change it.
    ChangeState(code);
    if (const auto callback = onTabClick) {
        callback(code);
    }
}

}  // namespace asteron
