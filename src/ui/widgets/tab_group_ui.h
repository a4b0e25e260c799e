#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace asteron {

class TabUIInfo;

/// A bar of tabs, each known by a code of its owner's choice.
class TabGroupUI : public Component {
    COMPONENT(TabGroupUI, Component);

public:
    /// Gives the tab at `index` its code and label, and unselects it.
    void SetTabUIInfo(int index, int code, const std::string& name);
    /// The same with the text of an id; the flag is not consulted.
    void SetTabUIInfo(int index, int code, const std::string& stringTID, bool bUseStringTID);
    void SetActiveTabUIInfo(int index, bool isActive);

    /// Selects the tab of that code without telling the owner; -1 selects none.
    void ChangeState(int code);
    /// Asks for every red dot again.
    void Refresh();

    /// Selects the tab and tells the owner, as a tap does.
    void OnTabClick(int code);
    bool OnNoti(int code) const { return onNoti && onNoti(code); }

    std::vector<Ref<TabUIInfo>> tabUIInfos;
    /// Whether the tab of a code shows its red dot.
    std::function<bool(int)> onNoti;
    std::function<void(int)> onTabClick;
    /// That of the selected tab.
    int tabCode = 0;
};

}  // namespace asteron
