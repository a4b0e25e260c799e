#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace asteron {

class Text;

/// One tab of a `TabGroupUI`.
class TabUIInfo : public Component {
    COMPONENT(TabUIInfo, Component);

public:
    void OnTabClick();
    void OnSelect(bool isSelected);
    /// Asks for its red dot again.
    void OnNoti();
    void Apply(int code, bool isSelected);
    void Refresh();
    void SetTextName(const std::string& text);

    std::vector<Ref<Text>> label_Names;
    /// Shown while the tab is selected.
    std::vector<Ref<Node>> go_Selects;
    Ref<Node> go_Noti;
    std::function<bool(int)> onNoti;
    std::function<void(int)> onTabClick;
    int tabCode = 0;
    bool isSelect = false;
};

}  // namespace asteron
