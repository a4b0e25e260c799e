/*
 * Fills a draw button from a shop row and answers its taps. Applying a row looks up the player's
 * coupon stack and then shows either the coupons or the dia price. That choice also sets the
 * stored cost, which the later draw checks against the player's dia, and the stored stack, which
 * the coupon handlers pass on.
 */
#include "shop/gacha/button_info.h"

#include <algorithm>

#include "base/format.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"

namespace asteron {
namespace {

// The numbers of draws for which a reward type has a coupon picture; the sprite's name is the
// prefix followed by the number.
struct CouponPictures {
    E::ItemType type;
    std::string_view prefix;
    std::vector<int> amounts;
};

const CouponPictures kCouponPictures[] = {
    {E::ItemType::gacha_chip, "gacha_coupon_char_chip", {10, 50, 100}},
    {E::ItemType::gacha_equip, "gacha_coupon_equip", {10, 50, 100}},
    {E::ItemType::gacha_relic, "gacha_coupon_relic", {1, 5, 10, 30, 100}},
    {E::ItemType::gacha_pet, "gacha_coupon_pet", {10, 50, 100}},
};

Color PriceColor(bool isEnough) {
    return isEnough ? ContentsColor::WHITE : ContentsColor::RED;
}

}  // namespace

DESCRIBE(ButtonInfo) {
    FIELDS(descText, costText, costItemIcon, gachaCouponObj, gachaCouponImg, buttonBgImg);
    HANDLERS(OnCoupon100Click, OnCoupon500Click, OnCoupon1000Click);
}

void ButtonInfo::Apply(const std::string& desc, const BigInteger& price, std::string_view costItemValue, bool isCash) {
    cost = price;
    descText->SetText(desc);
    costText->SetText(ToString(cost, "N0"));
    costItemIcon->SetSprite(GetSpriteItemIcon(costItemValue));
    // A price equal to the balance still counts as enough and stays white.
    costText->SetColor(PriceColor(cost <= (isCash ? BigInteger(PlayerInfo()->dia) : PlayerInfo()->gold)));
}

// Without a row the button keeps its earlier look, cost and coupon stack.
void ButtonInfo::Apply(const Row<ShopData>& shopData, bool isCoupon) {
    if (!shopData) {
        return;
    }
    playerCouponData = Gacha::FindCouponStack(shopData);
    const int count = playerCouponData ? playerCouponData->count : 0;
    // A coupon button shows its coupons even at a count of 0; any other button falls back to the
    // price once no coupon is left.
    const bool showsCoupons = isCoupon || count > 0;
    gachaCouponObj->SetActive(showsCoupons);
    costItemIcon->SetActive(!showsCoupons);
    buttonBgImg->SetSprite(GetSpriteCouponBtnBG());
    if (showsCoupons) {
        ShowCoupons(shopData, count);
    } else {
        Apply(ToText(shopData->name_text_id), shopData->cost_amount, "dia", /*isCash=*/true);
    }
    // Runs after the count is drawn and colours it by whether it covers one use: red below
    // `kCouponsAtOnce`, white from that number on.
    if (isCoupon) {
        costText->SetColor(PriceColor(count >= Gacha::kCouponsAtOnce));
    }
}

void ButtonInfo::ShowCoupons(const Row<ShopData>& shopData, int count) {
    // A cost of zero lets the draw pass the dia check, since coupons pay for it.
    cost = 0;
    gachaCouponImg->SetSprite(GetSpriteGachaCouponIcon(shopData));
    descText->SetText("무료");
    costText->SetText(ToString(count, "N0"));
}

// Compares with the cost of the latest `Apply`, so the button has to be filled before it is
// tapped.
void ButtonInfo::DrawIfAffordable(const Gacha::DrawAction& draw, const Gacha::ShopRows& shopDatas) const {
    if (cost > PlayerInfo()->dia) {
        SimpleNoti::Show("재화가 부족합니다");
    } else if (draw) {
        draw(shopDatas);
    }
}

Sprite ButtonInfo::GetSpriteItemIcon(std::string_view itemValue) {
    return CurrencyIcon(itemValue);
}

Sprite ButtonInfo::GetSpriteGachaCouponIcon(const Row<ShopData>& shopData) {
    for (const auto& [type, prefix, amounts] : kCouponPictures) {
        // Type and number must both match: 5 relic draws give "gacha_coupon_relic5", while 5
        // equipment draws have no picture.
        if (shopData && shopData->reward_type == type && std::ranges::count(amounts, shopData->reward_amount.ToInt())) {
            return AtlasContainer::GetSprite(E::AtlasType::ShopUI, Format("{0}{1}", prefix, shopData->reward_amount));
        }
    }
    return {};
}

Sprite ButtonInfo::GetSpriteCouponBtnBG() {
    return AtlasContainer::GetSprite(E::AtlasType::RenewUI, "btn_green_gatcha");
}

// The stack may be empty when the player holds no coupons, so a callback has to test it; an unset
// callback is skipped.
void ButtonInfo::Raise(const std::function<void(const CouponStack&)>& callback) const {
    if (callback) {
        callback(playerCouponData);
    }
}

}  // namespace asteron
