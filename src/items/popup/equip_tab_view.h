#pragma once

#include <vector>

#include "items/model/equip_utility.h"
#include "ui/states/state_manager.h"

namespace asteron {

class CharEquipTabView;
class CommonEquipTabView;
class CommonEquipToggleInfo;

/// The first tab of the equipment popup, which switches between common and exclusive equipment.
class EquipTabView : public Component, public IState {
    COMPONENT(EquipTabView, Component);

public:
    void Init();
    /// Connects the two toggles and selects the first.
    void Apply();

    /// Always starts on common equipment.
    void Enter() override;
    void Execute() override {}
    void Exit() override;

private:
    void OnToggleInfoClick(Equip::EType type);
    void SelectToggle(Equip::EType type);

    std::vector<Ref<CommonEquipToggleInfo>> toggleInfoList;
    Ref<CommonEquipTabView> commonTab;
    Ref<CharEquipTabView> characterTab;
    StateManager<Equip::EType> tabPageMgr;
};

}  // namespace asteron
