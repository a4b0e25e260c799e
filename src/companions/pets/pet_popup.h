#pragma once

#include <string>

#include "ui/popups/base_popup.h"

namespace asteron {

class CommonCurrencyGroup;
class PetPresetTabView;
class PetUpgradeTabView;

/// The screen of the pets: a tab to grow them and one to send them into the modes.
class PetPopup : public BasePopup {
    COMPONENT(PetPopup, BasePopup);

public:
    using BasePopup::Init;
    void Init();
    /// Redraws both tabs, after an unlock.
    void Refresh(const std::string& curSelectPetId);
    void OnUpgradeToggleClick();
    void OnPresetToggleClick();
    /// What was grown here reaches the fight only now.
    void Close() override;

    Ref<PetUpgradeTabView> petUpgradeTabView;
    Ref<PetPresetTabView> petPresetTabView;

private:
    void ShowTab(bool isUpgrade);

    Ref<CommonCurrencyGroup> currencyGroup;
    Ref<Node> upgradeSelectObj;
    Ref<Node> presetSelectObj;
};

}  // namespace asteron
