#pragma once

#include <functional>

#include "engine/component.h"
#include "shop/catalogue/data_manager.h"

namespace asteron {

class Image;
class Text;
struct CharacterData;

namespace Shop {
using BuyHandler = std::function<void(const ProductRef& product, bool isAD)>;
}

/// One product on a page of the shop. A layout may leave out the parts that its kind of product never uses.
class ShopProductItemUI : public Component {
    COMPONENT(ShopProductItemUI, Component);

public:
    virtual void Clear();
    /// A product that is not displayed hides the whole cell.
    virtual void Refresh(Shop::ProductRef shown);
    /// The map must outlive the next `Refresh`.
    virtual void SetDailyPackageDic(const Shop::DailyPackageDic* map) { dailyPackageDic = map; }

    void OnBuy();

    Shop::BuyHandler onBuy;
    Shop::ProductRef product;
    bool isSoldOut = false;

protected:
    virtual void SetProductName();
    virtual void SetProductCountDesc();
    virtual void SetProductIcon();
    virtual void SetProductPrice();
    virtual void SetProductEfficiency();
    virtual void SetProductState();
    void SetSoldOut(bool isGone);

    const Shop::DailyPackageDic* dailyPackageDic = nullptr;

    Ref<Text> label_ProductName;
    Ref<Text> label_ProductCountDesc;
    Ref<Text> label_ProductCount;
    Ref<Text> label_ProductEfficiency;
    Ref<Text> label_ProductPrice;
    Ref<Text> label_ProductPriceIcon;
    Ref<Image> sprite_ProductPriceIcon;
    Ref<Image> sprite_ProductIcon;
    Ref<Node> go_ProductEfficiency;
    Ref<Node> go_SoldOut;
};

/// A hero for sale, who is sold out once the player owns them.
class ShopProductCharacterItemUI : public ShopProductItemUI {
    COMPONENT(ShopProductCharacterItemUI, ShopProductItemUI);

public:
    void Refresh(Shop::ProductRef shown) override;
    bool IsHavingCharacter() const;
    /// The information button.
    void OnNoti();

private:
    void SetProductName() override;
    void SetProductIcon() override;
    void SetProductState() override { SetSoldOut(IsHavingCharacter()); }
    void SetTextSubDesc();

    Row<CharacterData> charData;
    Ref<Text> label_SubDesc;
};

}  // namespace asteron
