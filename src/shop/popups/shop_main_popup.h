#pragma once

#include <memory>
#include <vector>

#include "shop/catalogue/data_manager.h"
#include "shop/shop_tabs.h"
#include "ui/popups/base_popup.h"
#include "ui/states/page_manager.h"

namespace asteron {

class CommonCurrencyGroup;
class ShopMainBaseTabView;
class TabGroupUI;

/// The shop, with a page for each tab. `GameSceneUI::MoveShop` loads its catalogue and opens it.
class ShopMainPopup : public BasePopup {
    COMPONENT(ShopMainPopup, BasePopup);

public:
    static Ref<ShopMainPopup> Open(std::shared_ptr<Shop::DataManager> dataManager, Shop::TabType tabType);

    /// Rebuilds the current page and redraws the wallet.
    void Refresh();
    /// Asks the player to confirm.
    void OnBuy(const Shop::ProductRef& product, bool isAD);
    void Close() override;

    std::shared_ptr<Shop::DataManager> dataManager;
    /// Something was bought, so there may be new mail.
    bool isRefreshNoti = false;

private:
    using BasePopup::Init;
    void Init(std::shared_ptr<Shop::DataManager> catalogue, Shop::TabType tabType);
    void InitTabs(Shop::TabType tabType);
    void OnEffect();
    void OnTabClick(int tabCode);
    void RefreshUI();
    void OnPurchase(const Shop::ProductRef& product, bool isAD);
    Routine CoPurchase(Shop::ProductRef product, bool isAD);
    void Destroy();

    Ref<CommonCurrencyGroup> currencyGroupUI;
    Ref<TabGroupUI> tabGroupUI;
    std::vector<Ref<ShopMainBaseTabView>> tabViews;
    Ref<Node> go_Effect;
    PageManager<Shop::TabType> pageManager;
    Subscription wealthSubscription;
};

}  // namespace asteron
