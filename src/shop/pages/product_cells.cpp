/*
 * Fills one shop cell from a product and passes a press of its buy button to the page. `Refresh`
 * clears the cell, stops early for a null or undisplayed product, and otherwise runs a fixed
 * series of steps, of which a derived cell overrides those it shows differently. The steps read
 * `product` unchecked, so they count on `Refresh` having stored it. The hero cell finds its hero
 * row before entering the shared `Refresh`, because its name and icon steps need it. The sold-out
 * flag set in the last step is what a page uses to order its cells.
 */
#include "shop/pages/product_cells.h"

#include "base/strings.h"
#include "core/schema/rows/heroes.h"
#include "engine/layout/describe.h"
#include "heroes/info/get_hero_popup.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/pages/product_look.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

/// Empty for an unknown kind of reset.
std::string LimitTextId(const std::string& reset, int limit) {
    // A limit of 1 has its own wording. The periodic kinds build the id from their name, so "DAY"
    // gives "text_shop_purchase_reset_day" whatever the limit.
    if (reset == "NONE" || reset == "LIMIT") {
        return limit == 1 ? "text_shop_purchase_one" : "text_shop_purchase_count_limit";
    }
    return reset == "DAY" || reset == "WEEK" || reset == "MONTH" ? "text_shop_purchase_reset_" + ToLower(reset) : "";
}

}  // namespace

DESCRIBE(ShopProductItemUI) {
    FIELDS(label_ProductName, label_ProductPrice, sprite_ProductPriceIcon);
    OPTIONAL_FIELDS(label_ProductCountDesc, label_ProductCount, label_ProductEfficiency, label_ProductPriceIcon,
                    sprite_ProductIcon, go_ProductEfficiency, go_SoldOut);
    HANDLERS(OnBuy);
}

// Leaves `onBuy` and `dailyPackageDic` alone, so a page can set them before `Refresh`, which
// starts by calling this.
void ShopProductItemUI::Clear() {
    product = nullptr;
    isSoldOut = false;
    for (const Ref<Text>& label : {label_ProductName, label_ProductCountDesc, label_ProductCount,
                                   label_ProductEfficiency, label_ProductPrice, label_ProductPriceIcon}) {
        UIUtil::SetActive(label, false);
    }
    UIUtil::SetActive(sprite_ProductPriceIcon, false);
    UIUtil::SetActive(sprite_ProductIcon, false);
    UIUtil::SetActive(go_ProductEfficiency, false);
    UIUtil::SetActive(go_SoldOut, false);
}

void ShopProductItemUI::Refresh(Shop::ProductRef shown) {
    Clear();
    product = std::move(shown);
    // The cell stays cleared, and `OnBuy` does nothing while there is no product.
    if (!product) {
        return;
    }
    node->SetName(product->productTID);
    if (!product->isDisplay()) {
        return SetActive(false);
    }
    SetProductName();
    SetProductCountDesc();
    SetProductIcon();
    SetProductPrice();
    SetProductEfficiency();
    SetProductState();
}

void ShopProductItemUI::OnBuy() {
    // The second argument tells the handler whether the product is one for an advertisement.
    if (onBuy && product) {
        onBuy(product, product->IsForAd());
    }
}

void ShopProductItemUI::SetProductName() {
    Shop::ShowText(label_ProductName, product->name());
}

void ShopProductItemUI::SetProductCountDesc() {
    const int limit = product->maxBuyCount();
    const std::string textId = LimitTextId(product->resetType(), limit);
    if (textId.empty()) {
        Shop::Log::Error("상품 resetType 설정이 잘못되었습니다..");
    } else if (limit >= 1) {
        // A limit below 1 leaves both labels hidden by `Clear`. A limit of 1 shows the description
        // alone, and a limit of 5 adds the count, such as "3/5".
        Shop::ShowText(label_ProductCountDesc, ToText(textId));
        Shop::ShowText(label_ProductCount, limit > 1 ? Shop::PurchasesLeftText(*product) : "");
    }
}

void ShopProductItemUI::SetProductIcon() {
    Shop::ShowSprite(sprite_ProductIcon, Shop::IconOf(*product, dailyPackageDic));
    const float scale = product->shopData()->icon_scale;
    UIUtil::SetLocalScale(sprite_ProductIcon, {scale, scale});
}

void ShopProductItemUI::SetProductPrice() {
    // Being free is tested first, so a free product takes this path whatever its cost type.
    if (product->isFree() || product->costType() == E::ItemType::currency) {
        return Shop::ShowGamePrice(*product, sprite_ProductPriceIcon, label_ProductPrice);
    }
    const bool isPaid = product->costType() == E::ItemType::iap;
    // An unknown cost type is logged and then shown without a price: the icon is hidden and the
    // empty text hides the label.
    if (!isPaid) {
        Shop::Log::Error("상품 costType 설정이 잘못되었습니다..");
    }
    sprite_ProductPriceIcon->SetActive(false);
    Shop::ShowText(label_ProductPrice, isPaid ? Shop::StorePriceText(*product) : "");
}

void ShopProductItemUI::SetProductEfficiency() {
    const std::string efficiency = product->iapEfficiency();
    UIUtil::SetActive(go_ProductEfficiency, !efficiency.empty());
    Shop::ShowText(label_ProductEfficiency,
                   efficiency.empty() ? "" : Format(ToText("text_dia_iap_efficiency"), efficiency));
}

void ShopProductItemUI::SetProductState() {
    SetSoldOut(product->IsSoldOut());
}

void ShopProductItemUI::SetSoldOut(bool isGone) {
    if (isGone) {
        // Drawn on every visit to the page: a developer's line, not the terminal's.
        Shop::Log::Output("SOLD OUT >> {0}", product->ToString());
    }
    // Kept on the cell, as the page later reads it to choose a chain's current step and to move
    // sold-out cells to the end.
    isSoldOut = isGone;
    UIUtil::SetActive(go_SoldOut, isGone);
}

DESCRIBE(ShopProductCharacterItemUI) {
    FIELDS(label_SubDesc);
    HANDLERS(OnNoti);
}

void ShopProductCharacterItemUI::Refresh(Shop::ProductRef shown) {
    // Everything needed from `shown` is read before it is moved into the shared `Refresh`, after
    // which it is empty.
    const bool isListed = shown && shown->shopData();
    // The "1" narrows the family to its first grade: icon name "RiZuru_" searches for "RiZuru_1".
    charData = isListed ? Shop::FindHero(shown->iconName() + "1") : nullptr;
    ShopProductItemUI::Refresh(std::move(shown));
    if (isListed) {
        SetTextSubDesc();
    }
}

bool ShopProductCharacterItemUI::IsHavingCharacter() const {
    // Needs a product; within `Refresh` it is reached only from the state step, after the product
    // is stored.
    return Shop::OwnsHero(*product);
}

void ShopProductCharacterItemUI::OnNoti() {
    if (charData) {
        GetHeroPopup::OpenLock(charData);
    }
}

void ShopProductCharacterItemUI::SetProductName() {
    Shop::ShowText(label_ProductName, charData ? Shop::Utility::TextOrEmpty(charData->name_text_id) : "");
}

void ShopProductCharacterItemUI::SetProductIcon() {
    // Without a hero row the empty sprite hides the image.
    Shop::ShowSprite(sprite_ProductIcon, charData ? Shop::HeroPortrait(*product) : Sprite());
}

void ShopProductCharacterItemUI::SetTextSubDesc() {
    Shop::ShowText(label_SubDesc, product->subDesc());
}

}  // namespace asteron
