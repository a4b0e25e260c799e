#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/layout/prefab.h"
#include "shop/gacha/gacha_draws.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class CommonCurrencyGroup;
class GachaItemView;

/// A card for each gacha. Every draw runs here, also those that the result screen above it asks for.
class GachaPopup : public BasePopup {
    COMPONENT(GachaPopup, BasePopup);

public:
    static Ref<GachaPopup> Open();

    void Refresh();
    void Close() override;

private:
    using BasePopup::Init;
    void Init();
    void Apply();
    const Prefab& GetPrefab(std::string_view value) const;

    /// These do not check the wallet; the buttons do. A row that the list lacks draws nothing.
    void OnGacha10Click(const Gacha::ShopRows& shopDatas) { StartRoutine(CoItemBuyByMoney(shopDatas, 0)); }
    void OnGacha50Click(const Gacha::ShopRows& shopDatas) { StartRoutine(CoItemBuyByMoney(shopDatas, 1)); }
    void OnGacha100Click(const Gacha::ShopRows& shopDatas) { StartRoutine(CoItemBuyByMoney(shopDatas, 2)); }
    void OnGacha500Click(const Gacha::ShopRows& shopDatas) { StartRoutine(CoItemBuyByMoney(shopDatas, 3)); }
    void OnGacha1000Click(const Gacha::ShopRows& shopDatas) { StartRoutine(CoItemBuyByMoney(shopDatas, 4)); }
    void OnCoupon100Click(const Gacha::ShopRows& shopDatas) { UseTenCoupons(shopDatas, 0); }
    void OnCoupon500Click(const Gacha::ShopRows& shopDatas) { UseTenCoupons(shopDatas, 1); }
    void OnCoupon1000Click(const Gacha::ShopRows& shopDatas) { UseTenCoupons(shopDatas, 2); }
    static void OnGachaNotiClick(const Row<ShopData>& shopData);

    /// `couponTID` is set whenever the player has a stack of the row's coupon, even an empty one.
    static bool IsCanUseGachaCoupon(const Row<ShopData>& shopData, std::string& couponTID);
    void UseTenCoupons(const Gacha::ShopRows& shopDatas, size_t index);
    Routine CoItemBuyByMoney(Gacha::ShopRows shopDatas, size_t index);
    Routine CoUseGachaCoupon(Gacha::ShopRows shopDatas, size_t index, std::string couponTID, int count);
    Routine CoDraw(Gacha::ShopRows shopDatas, Request request);
    void ShowResults(const Gacha::ShopRows& shopDatas, const Gacha::Drops& drops);

    Ref<CommonCurrencyGroup> wallet;
    Ref<Node> goRoot;
    Prefab goEquipItemView;
    Prefab goPetView;
    Prefab goGachaItemView;
    std::vector<Ref<GachaItemView>> gachaItemViewList;
    /// By sub-category.
    OrderedMap<std::string, Gacha::ShopRows> shopDataDic;
};

}  // namespace asteron
