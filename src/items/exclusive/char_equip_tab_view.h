#pragma once

#include "items/model/equip_info.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/states/state_manager.h"

namespace asteron {

class CharEquipItemView;
class CommonCharToggleGroup;

/// The sub-tab of exclusive equipment: the heroes, and the card of the chosen one.
class CharEquipTabView : public Component, public IState {
    COMPONENT(CharEquipTabView, Component);

public:
    /// Always starts on the main hero.
    void Enter() override;
    void Execute() override {}
    void Exit() override;

private:
    void Init();
    void Refresh();
    void OnEnterToggleInfo(Upgrade::CharacterType type);
    void OnUpgrade(const Row<CharEquipInfo>& info);
    void OnLevelUp(const Row<CharEquipInfo>& info);
    Routine CoUpgrade(Row<CharEquipInfo> info);
    Routine CoLevelUp(Row<CharEquipInfo> info);

    Ref<CommonCharToggleGroup> filterGroup;
    Ref<CharEquipItemView> itemView;
};

}  // namespace asteron
