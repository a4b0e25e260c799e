#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/sprite.h"
#include "shop/gacha/gacha_draws.h"

namespace asteron {

class Image;
class Text;

/// A draw button: it shows a price, or the coupons that the player holds for its row.
class ButtonInfo : public Component {
    COMPONENT(ButtonInfo, Component);

public:
    using CouponStack = std::optional<PlayerInfoData::PlayerCouponData>;

    /// The price is red when the player has less dia, or without `isCash` less gold.
    void Apply(const std::string& desc, const BigInteger& price, std::string_view costItemValue, bool isCash);
    /// With `isCoupon` it is a button that spends ten coupons, and never shows dia.
    void Apply(const Row<ShopData>& shopData, bool isCoupon);

    /// Hands the rows to `draw`, or shows a toast when the player has less dia than the shown price.
    void DrawIfAffordable(const Gacha::DrawAction& draw, const Gacha::ShopRows& shopDatas) const;

    static Sprite GetSpriteItemIcon(std::string_view itemValue);
    /// None for a kind or a number of draws that has no picture.
    static Sprite GetSpriteGachaCouponIcon(const Row<ShopData>& shopData);
    static Sprite GetSpriteCouponBtnBG();

    std::function<void(const CouponStack&)> onCoupon100Click;
    std::function<void(const CouponStack&)> onCoupon500Click;
    std::function<void(const CouponStack&)> onCoupon1000Click;

private:
    void ShowCoupons(const Row<ShopData>& shopData, int count);
    void Raise(const std::function<void(const CouponStack&)>& callback) const;
    void OnCoupon100Click() { Raise(onCoupon100Click); }
    void OnCoupon500Click() { Raise(onCoupon500Click); }
    void OnCoupon1000Click() { Raise(onCoupon1000Click); }

    Ref<Text> descText;
    Ref<Text> costText;
    Ref<Image> costItemIcon;
    Ref<Node> gachaCouponObj;
    Ref<Image> gachaCouponImg;
    Ref<Image> buttonBgImg;
    /// Zero while it shows coupons.
    BigInteger cost;
    CouponStack playerCouponData;
};

}  // namespace asteron
