/*
 * Declares the toggle that ties one popup tab to a label, a highlight, a lock and a dot, and
 * reports its clicks.
 */
#pragma once

#include <functional>

#include "items/popup/equip_popup.h"

namespace asteron {

class Text;

/// One of the four tab toggles of the equipment popup.
class EquipToggleInfo : public Component {
    COMPONENT(EquipToggleInfo, Component);

public:
    void Apply(EquipPopup::TabType tab, bool isSelected);
    void Refresh(bool isSelected);

    // Set by Apply; the popup compares it with the clicked tab.
    EquipPopup::TabType tapType = EquipPopup::TabType::Equip;
    // May be empty; a click then just sounds.
    std::function<void(EquipPopup::TabType)> onToggleInfoClick;

private:
    void OnToggleInfoClick();
    void SetLock();

    Ref<Text> toggleInfoText;
    Ref<Node> toggleSelectObj;
    Ref<Node> goLock;
    Ref<Node> notiObj;
    bool isToggle = false;
};

}  // namespace asteron
