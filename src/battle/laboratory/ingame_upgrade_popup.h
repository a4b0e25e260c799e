#pragma once

#include <vector>

#include "ui/popups/side_base_popup.h"

namespace asteron {

class IngameUpgradeUIInfo;
class ScrollView;

/// The laboratory's four permanent upgrades, as a popup of its own or as a page of the upgrade popup.
class IngameUpgradePopup : public SideBasePopup {
    COMPONENT(IngameUpgradePopup, SideBasePopup);

public:
    using SideBasePopup::Init;
    void Init(int id) override;
    void Close() override { OnExit(); }

    /// For the page, which neither slides nor joins the stack.
    void Enter();
    void Exit();

private:
    Ref<ScrollView> scrollRect;
    std::vector<Ref<IngameUpgradeUIInfo>> upgradeUIInfos;
};

}  // namespace asteron
