#pragma once

#include <string>

#include "shop/shop_tabs.h"
#include "ui/popups/base_popup.h"
#include "ui/states/page_manager.h"

namespace asteron {

class CommonCurrencyGroup;
class PassTabView;
class TabGroupUI;

/// The pass shop. `GameSceneUI::MovePass` reloads the passes and opens it.
class ShopPassPopup : public BasePopup {
    COMPONENT(ShopPassPopup, BasePopup);

public:
    static Ref<ShopPassPopup> Open(Shop::PassType tabType);

    Shop::PassType currentPage() const { return pageManager.GetCurrentPage(); }
    /// Redraws the current page and the wallet.
    void Refresh();
    void Close() override;

    /// Rewards went to the mailbox, so closing refreshes its red dot.
    bool isRefreshNoti = false;

private:
    using BasePopup::Init;
    void Init(Shop::PassType passType);
    void InitTabs(Shop::PassType passType);
    static bool OnNoti(int tabCode);
    void OnTabClick(int tabCode) { pageManager.ChangePage(Shop::PassType(tabCode)); }
    void OnBuy(const std::string& productTID);
    Routine CoBuy(std::string productTID);
    void RefreshUI();
    void Destroy();

    Ref<CommonCurrencyGroup> currencyGroupUI;
    Ref<TabGroupUI> tabGroupUI;
    Ref<PassTabView> eventTabView;
    Ref<PassTabView> passTabView;
    PageManager<Shop::PassType> pageManager;
    Subscription wealthSubscription;
};

}  // namespace asteron
