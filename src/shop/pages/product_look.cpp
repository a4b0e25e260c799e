/*
 * Turns a product into the texts and sprites that the shop's cells show, and answers whether its
 * hero is owned. `ShowText` and `ShowSprite` set a value and hide the target when it is empty, and
 * `ShowGamePrice` draws through them. The hero functions rely on a product's icon name being the
 * key of the hero's family. Nothing is stored here: each call reads the product and the tables
 * afresh.
 */
#include "shop/pages/product_look.h"

#include <algorithm>

#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/ui_util.h"

namespace asteron::Shop {

void ShowText(const Ref<Text>& label, const std::string& text) {
    UIUtil::SetText(label, text);
    UIUtil::SetActive(label, !text.empty());
}

void ShowSprite(const Ref<Image>& image, Sprite sprite) {
    UIUtil::SetSprite(image, sprite);
    UIUtil::SetActive(image, sprite != Sprite());
}

Sprite IconOf(const Product& product, const DailyPackageDic* dailyPackageDic) {
    // The map may be null, as on the heroes' page; the product's own icon is used then.
    if (dailyPackageDic && dailyPackageDic->contains(product.productTID)) {
        const auto& entries = dailyPackageDic->at(product.productTID);
        // If a package has several chip entries, the first one decides the icon.
        const auto chip = std::ranges::find(entries, E::ItemType::chip, &DailyPackage::reward_type);
        if (chip != entries.end()) {
            return CommonUtil::GetSprite("icon_package_daily_chip_" + chip->reward_value, E::AtlasType::ShopUI);
        }
    }
    return product.icon();
}

Sprite HeroPortrait(const Product& product) {
    // The icon name already ends in the separator: "RiZuru_" gives "RiZuru_destiny_profile".
    return Sprite::Find("Images/Character/Destiny/" + product.iconName() + "destiny_profile");
}

Row<CharacterData> FindHero(const std::string& family) {
    return FindRowIf<CharacterData>([&](const auto& hero) { return IsOfFamily(hero.anim_controller_name, family); });
}

bool OwnsHero(const Product& product) {
    // The family is read once for the whole search. An owned row whose hero data cannot be found
    // does not count as a match.
    return std::ranges::any_of(AllRows<PlayerCharacterData>(), [family = product.iconName()](const auto& owned) {
        const auto hero = FindRow<CharacterData>(owned->data_id);
        return hero && IsOfFamily(hero->anim_controller_name, family);
    });
}

void ShowGamePrice(const Product& product, const Ref<Image>& icon, const Ref<Text>& label) {
    // Only a free product can show the advertisement label; one with a price shows that price even
    // if it is flagged for an advertisement.
    if (!product.isFree()) {
        ShowSprite(icon, ItemIcon(product.costType(), product.costValue(), E::AtlasType::UI));
        ShowText(label, ToString(product.costAmount(), "N0"));
    } else if (product.IsForAd()) {
        ShowSprite(icon, CommonUtil::GetSprite("icon_ad_view", E::AtlasType::UI));
        ShowText(label, ToText("text_ad_view"));
    } else {
        ShowSprite(icon, {});
        ShowText(label, ToText("text_free_view"));
    }
}

std::string StorePriceText(const Product& product) {
    return GamePotPurchaseManager::GetInAppItemPriceText(product.productTID) + "   ";
}

std::string PurchasesLeftText(const Product& product) {
    return Format("{0}/{1}", product.maxBuyCount() - product.curBuyCount, product.maxBuyCount());
}

}  // namespace asteron::Shop
