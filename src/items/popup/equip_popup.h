#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "core/rules/item_costs.h"
#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"
#include "ui/states/state_manager.h"

namespace asteron {

class CostumeBadgeTabView;
class CostumeTabView;
class EquipTabView;
class EquipToggleInfo;
class RelicTabView;

/// The full-screen popup of everything that the heroes wear: a wallet, four toggles and their tabs. The HUD reads the
/// rows anew and refreshes the `EquipManager` before it opens this.
class EquipPopup : public BasePopup {
    COMPONENT(EquipPopup, BasePopup);

public:
    enum class TabType { Equip, Relic, Costume, CostumeBadge, END };
    BOOST_DESCRIBE_NESTED_ENUM(TabType, Equip, Relic, Costume, CostumeBadge, END)

    static constexpr int UPGRADE_NEED_CNT = CommonUtil::kCopiesPerComposition;

    class Wallet;

    static Ref<EquipPopup> Open();

    /// Redraws the wallet.
    void Refresh();
    void OnToggleInfoClick(TabType tab);
    /// Leaves for the costume page of the shop.
    void OnMoveCostumeShop();

    /// Also hands what has changed here to the fight, the main quest and the HUD.
    void Close() override;

private:
    using BasePopup::Init;
    void Init();
    void Apply();

    Ref<Wallet> wallet;
    Prefab toggleInfoPrefab;
    Ref<Node> toggleInfoRoot;
    Ref<EquipTabView> equipTabView;
    Ref<RelicTabView> relicsTabView;
    Ref<CostumeTabView> costumeTabView;
    Ref<CostumeBadgeTabView> costumeBadgeTabView;

    std::vector<Ref<EquipToggleInfo>> toggleInfoList;
    TabType curTabType = TabType::Equip;
    StateManager<TabType> tabPageMgr;
};

}  // namespace asteron
