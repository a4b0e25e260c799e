#pragma once

#include <vector>

#include "engine/layout/prefab.h"
#include "shop/pages/product_cells.h"
#include "shop/shop_tabs.h"
#include "ui/states/page_manager.h"

namespace asteron {

class OptimizePool;
class ScrollView;
class ShopMainPopup;

/// One tab of the shop: the products of the category that has the name of its `pageType`.
class ShopMainBaseTabView : public MonoPage<Shop::TabType> {
    COMPONENT(ShopMainBaseTabView, Component);

public:
    void Init() override;
    void Refresh() override { SetItems(); }
    void SetHandler(Ref<Component> owner) override;
    void Enter() override;
    void Exit() override { SetActive(false); }

    /// The catalogue's products of this page, in table order.
    Shop::Products GetProducts() const;

    Shop::BuyHandler onBuy;

protected:
    virtual void SetItems();
    virtual void SetStatic() {}
    /// Reduces each chain to the step that can be bought now, and moves what is sold out to the end.
    virtual void OnSortProducts();

    Shop::Products ProductsByPriority() const;
    void ShowCells(const Shop::Products& products, const Shop::DailyPackageDic* dailyPackageDic);

private:
    Ref<ScrollView> scroll;
    Ref<Node> goRoot;
    Prefab go_Prefab;
    Ref<ShopMainPopup> handler;
    Ref<OptimizePool> go_Pool;
    std::vector<Ref<ShopProductItemUI>> shopProductItemUIs;
};

/// The heroes for sale; those that the player owns come last.
class ShopMainCharacterTabView : public ShopMainBaseTabView {
    COMPONENT(ShopMainCharacterTabView, ShopMainBaseTabView);

    void SetItems() override;
};

}  // namespace asteron
