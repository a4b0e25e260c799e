// The two popups that ask before a purchase.
#pragma once

#include "engine/layout/prefab.h"
#include "shop/pages/product_cells.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class ItemIconUI;
class OptimizePool;

/// For a product that is free, paid by an advert, or priced in a currency of the game.
class ShopPurchasePopup : public BasePopup {
    COMPONENT(ShopPurchasePopup, BasePopup);

public:
    static Ref<ShopPurchasePopup> Open();

    using BasePopup::Init;
    void Init(Shop::ProductRef shown);

    /// After an advert it runs when this popup is long gone.
    Shop::BuyHandler onPurchase;

private:
    void SetProductIcon();
    void OnPurchase();

    Shop::ProductRef product;
    Ref<Image> sprite_ProductIcon;
    Ref<Text> label_ProductName;
    Ref<Text> label_ProductDesc;
    Ref<Text> label_ProductPrice;
    Ref<Image> sprite_ProductPriceIcon;
};

/// For a product that is priced in the store: it lists everything that the product gives.
class ShopIAPPurchasePopup : public BasePopup {
    COMPONENT(ShopIAPPurchasePopup, BasePopup);

public:
    static Ref<ShopIAPPurchasePopup> Open();

    using BasePopup::Init;
    /// Set `dataManager` first.
    void Init(Shop::ProductRef shown);
    /// Shows the purchases left, which `Init` does not.
    void SetProductCountDesc();

    std::function<void(const Shop::ProductRef&)> onPurchase;
    std::shared_ptr<Shop::DataManager> dataManager;

private:
    bool IsInShopTab() const;
    /// Null unless the product is a daily package.
    const std::vector<Shop::DailyPackage>* DailyEntries() const;

    void SetProductDesc();
    void SetProductIcon();
    void SetRewardItems();
    void AddReward(E::ItemType type, const std::string& value, const BigInteger& amount);
    static void SetItemIconUI(const Ref<ItemIconUI>& cell, E::ItemType rewardType, const std::string& rewardValue,
                              const BigInteger& rewardAmount);
    void OnPurchase();

    Shop::ProductRef product;
    Ref<Text> label_ProductName;
    Ref<Text> label_ProductDesc;
    Ref<Text> label_WithrawDesc;
    Ref<Text> label_ProductCountDesc;
    Ref<Text> label_ProductCount;
    Ref<Text> label_ProductPrice;
    Ref<Image> sprite_ProductIcon;
    Prefab go_Prefab;
    Ref<Node> go_Root;
    Ref<OptimizePool> go_Pool;
};

}  // namespace asteron
