/*
 * Asks the player to confirm a purchase, in one popup for prices paid inside the game and in
 * another for store prices. Open just creates a popup; the caller then assigns onPurchase, and for
 * the store popup dataManager, before Init keeps the product and fills the widgets. Confirming
 * hands the kept product to onPurchase and closes the popup, so charging and delivery are the
 * handler's work. The store popup also turns the product into reward cells, drawn from its daily
 * package, the package tables, its own reward and its mileage.
 */
#include "shop/popups/purchase_popups.h"

#include "app/ads/ads_manager.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/pages/product_look.h"
#include "ui/item_icons.h"
#include "ui/pools/optimize_pool.h"
#include "ui/popups/popup_container.h"
#include "ui/ui_util.h"
#include "ui/widgets/item_icon_ui.h"

namespace asteron {
namespace {

std::string HeroName(const Row<CharacterData>& hero) {
    return Format("<color=#ff6600>{0}</color>", hero ? ToText(hero->name_text_id) : "");
}

/// A chip or a card without its row reads like any other item.
std::string DescribeEntry(const Shop::DailyPackage& entry) {
    const std::string amount = ExtensionContainer::ToShortString(entry.reward_amount);
    if (entry.reward_type == E::ItemType::chip) {
        // The hero comes from the first entry of char_base, so an empty list is ruled out before
        // front() is called. A chip that fails this test drops to the general text at the end.
        if (const auto chip = FindRow<ChipData>(entry.reward_value); chip && !chip->char_base.empty()) {
            return Format("{0} 칩 {1}개", HeroName(FindRow<CharacterData>(chip->char_base.front())), amount);
        }
    } else if (entry.reward_type == E::ItemType::card) {
        if (const auto card = FindRow<CharacterCardData>(entry.reward_value)) {
            return Format("{0} {1}등급 카드", HeroName(Shop::FindHero(card->controller_name)), card->grade);
        }
    }
    return ItemName(entry.reward_type, entry.reward_value) + " " + amount;
}

}  // namespace

DESCRIBE(ShopPurchasePopup) {
    FIELDS(sprite_ProductIcon, label_ProductName, label_ProductDesc, label_ProductPrice, sprite_ProductPriceIcon);
    HANDLERS(OnPurchase);
}

Ref<ShopPurchasePopup> ShopPurchasePopup::Open() {
    return PopupContainer::CreatePopup<ShopPurchasePopup>();
}

void ShopPurchasePopup::Init(Shop::ProductRef shown) {
    product = std::move(shown);
    // The kept product is dereferenced without a check from here on, also in OnPurchase, so a null
    // one must end the setup here.
    if (!product) {
        return Close();
    }
    Shop::ShowText(label_ProductName, product->name());
    Shop::ShowText(label_ProductDesc, product->desc());
    SetProductIcon();
    Shop::ShowGamePrice(*product, sprite_ProductPriceIcon, label_ProductPrice);
}

void ShopPurchasePopup::SetProductIcon() {
    const E::ItemType type = product->rewardType();
    // A costume is drawn from its reward value and a hero from its portrait; other types use the
    // icon of the product itself.
    if (type == E::ItemType::costume) {
        Shop::ShowSprite(sprite_ProductIcon, OfferIcon(type, product->rewardValue()));
    } else {
        Shop::ShowSprite(sprite_ProductIcon,
                         type == E::ItemType::hero ? Shop::HeroPortrait(*product) : product->icon());
    }
}

void ShopPurchasePopup::OnPurchase() {
    if (onPurchase && product->IsForAd()) {
        // The advert can end after Close below has run, so the callback owns copies of the handler
        // and the product and touches nothing of this popup.
        AdsManager::instance->WatchAd([buy = onPurchase, product = product] { buy(product, /*isAD=*/true); });
    } else if (onPurchase) {
        onPurchase(product, /*isAD=*/false);
    }
    Close();
}

DESCRIBE(ShopIAPPurchasePopup) {
    FIELDS(label_ProductName, label_ProductDesc, label_WithrawDesc, label_ProductCountDesc, label_ProductCount,
           label_ProductPrice, sprite_ProductIcon, go_Prefab, go_Root);
    HANDLERS(OnPurchase);
}

Ref<ShopIAPPurchasePopup> ShopIAPPurchasePopup::Open() {
    return PopupContainer::CreatePopup<ShopIAPPurchasePopup>();
}

void ShopIAPPurchasePopup::Init(Shop::ProductRef shown) {
    product = std::move(shown);
    if (!product) {
        return Close();
    }
    SetProductIcon();
    Shop::ShowText(label_ProductName, product->name());
    SetProductDesc();
    SetRewardItems();
    label_ProductPrice->SetText(Shop::StorePriceText(*product));
    label_WithrawDesc->SetText(ToText("text_shop_iap_withraw", /*isMulLine=*/true));
}

bool ShopIAPPurchasePopup::IsInShopTab() const {
    // Parsing alone is not enough: the name of the parsed value must equal the category, so just
    // the exact spelling of a tab, such as "PACKAGE", counts.
    const auto tab = TryParseEnum<Shop::TabType>(product->category());
    return tab && EnumName(*tab) == product->category();
}

const std::vector<Shop::DailyPackage>* ShopIAPPurchasePopup::DailyEntries() const {
    // The contains test keeps at() from throwing for a product that is no daily package. The
    // result points into dataManager's own map, so use it at once and do not store it.
    const bool isDaily = dataManager && dataManager->dailyPackageDic.contains(product->productTID);
    return isDaily ? &dataManager->dailyPackageDic.at(product->productTID) : nullptr;
}

void ShopIAPPurchasePopup::SetProductDesc() {
    if (!IsInShopTab() || !dataManager) {
        return label_ProductDesc->SetActive(false);
    }
    const auto* entries = DailyEntries();
    if (!entries) {
        return Shop::ShowText(label_ProductDesc, product->desc());
    }
    std::string lines;
    for (const Shop::DailyPackage& entry : *entries) {
        // The line break goes in front of each entry but the first, so two entries give one break
        // and none trails.
        lines += (lines.empty() ? "" : "\n") + DescribeEntry(entry);
    }
    Shop::ShowText(label_ProductDesc, lines);
}

void ShopIAPPurchasePopup::SetProductIcon() {
    const Shop::DailyPackageDic* packages = dataManager ? &dataManager->dailyPackageDic : nullptr;
    Shop::ShowSprite(sprite_ProductIcon, IsInShopTab() ? Shop::IconOf(*product, packages) : Sprite());
}

void ShopIAPPurchasePopup::SetRewardItems() {
    // The pool is made on first use and kept, so a second Init reuses it.
    if (!go_Pool) {
        go_Pool = OptimizePool::MakeOptimizePool(node, go_Prefab);
    }
    // This comes before the tab check, so that a product outside the tabs does not skip the
    // removal of earlier cells.
    go_Pool->Remove(go_Root);
    if (!IsInShopTab()) {
        return;
    }
    // Generic lambdas serve here because the daily entries, both kinds of package row and the
    // product's own row share the same three reward fields. The calls below set the order of the
    // cells, with mileage last.
    const auto add = [this](const auto& item) { AddReward(item.reward_type, item.reward_value, item.reward_amount); };
    const auto isOfProduct = [this](const auto& row) { return row.key == product->productTID; };
    if (const auto* entries = DailyEntries()) {
        std::ranges::for_each(*entries, add);
    }
    for (const auto& row : RowsWhere<ProductPackageData>(isOfProduct)) {
        add(*row);
    }
    for (const auto& row : RowsWhere<PeriodPackageData>(isOfProduct)) {
        add(*row);
    }
    add(*product->shopData());
    if (product->mileage() > 0) {
        const auto cell = go_Pool->AddChild<ItemIconUI>(go_Root);
        SetItemIconUI(cell, E::ItemType::currency, "mileage", product->mileage());
        // Replaces the short amount that SetItemIconUI has just written with the "N0" format.
        cell->SetTextItemCount(ToString(product->mileage(), "N0"));
    }
}

void ShopIAPPurchasePopup::AddReward(E::ItemType type, const std::string& value, const BigInteger& amount) {
    // The amount is tested before a cell is taken from the pool, so a reward of 0 leaves no blank
    // cell in the list.
    if (amount > 0) {
        SetItemIconUI(go_Pool->AddChild<ItemIconUI>(go_Root), type, value, amount);
    }
}

void ShopIAPPurchasePopup::SetItemIconUI(const Ref<ItemIconUI>& cell, E::ItemType rewardType,
                                         const std::string& rewardValue, const BigInteger& rewardAmount) {
    if (!cell) {
        return;
    }
    // A reward without a data row has nothing to draw, so its cell is hidden and the other rewards
    // still show.
    if (!NetDataUtil::HasItemRow(rewardType, rewardValue)) {
        return cell->SetActive(false);
    }
    cell->SetActiveItemIcon(true).SetSpriteItemIcon(OfferIcon(rewardType, rewardValue));
    cell->SetActiveItemCount(true).SetTextItemCount(ExtensionContainer::ToShortString(rewardAmount));
}

void ShopIAPPurchasePopup::SetProductCountDesc() {
    const std::string reset = product->resetType();
    // For "NONE" and "LIMIT" the label depends on the cap: a maximum of 5 shows it, kUnlimited
    // hides it. "DAY", "WEEK" and "MONTH" show it whatever the cap. It reads the kept product, so
    // call Init first.
    const bool isLimited = (reset == "NONE" || reset == "LIMIT") && product->maxBuyCount() != Shop::Product::kUnlimited;
    const bool isShown = isLimited || reset == "DAY" || reset == "WEEK" || reset == "MONTH";
    label_ProductCountDesc->SetActive(isShown);
    Shop::ShowText(label_ProductCount, isShown ? Shop::PurchasesLeftText(*product) : "");
}

void ShopIAPPurchasePopup::OnPurchase() {
    if (onPurchase) {
        onPurchase(product);
    }
    Close();
}

}  // namespace asteron
