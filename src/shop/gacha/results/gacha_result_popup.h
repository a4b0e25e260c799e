/*
 * Declares the popup that reveals a draw and passes on requests for the next one. Callers reach it
 * through Open and then fill in the callbacks, which the click handlers run with the popup's own
 * shop rows. The list of drops, the chosen prefab and the running flag are shared between Apply
 * and the reveal routines.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/layout/prefab.h"
#include "shop/gacha/button_info.h"
#include "shop/gacha/results/result_grid.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class CommonCurrencyGroup;
class GachaResultItemView;
class GridGroup;
class ScrollView;

/// Reveals what was drawn, cell by cell, above buttons that draw again.
class GachaResultPopup : public BasePopup {
    COMPONENT(GachaResultPopup, BasePopup);

public:
    /// Reuses the popup when it is open already. The caller then sets the callbacks.
    static Ref<GachaResultPopup> Open(const Gacha::ShopRows& shopInfoList, const Gacha::Drops& itemList);
    static std::string GetEquipName(const S::DropStruct& reward);

    // Pass isClear as true for a popup that has shown a draw before, so that its reveal is ended
    // and its old cells are destroyed first.
    void Apply(const Gacha::ShopRows& rows, const Gacha::Drops& items, bool isClear);
    void Close() override;

    Gacha::DrawAction onGacha10Click;
    Gacha::DrawAction onGacha50Click;
    Gacha::DrawAction onGacha100Click;
    Gacha::DrawAction onGacha500Click;
    Gacha::DrawAction onGacha1000Click;
    Gacha::DrawAction onCoupon100Click;
    Gacha::DrawAction onCoupon500Click;
    Gacha::DrawAction onCoupon1000Click;
    /// The reveal is running, and the draw buttons do nothing.
    bool isDirect = false;

private:
    /// Which buttons show: the three small draws, the two large ones, or those for ten coupons.
    enum class MagType { None, Normal, Coupon, Max };

    using BasePopup::Init;
    // Declaring Init here would hide the base overloads, which the using declaration keeps
    // reachable.
    void Init();
    // Disabling the popup without closing it must also stop the reveal and give the sound back.
    void OnDisable() override { EndReveal(); }
    static bool IsSkip();
    void ShowSkip(bool isSkip);

    void ChooseCellPrefab();
    void SetGridLayout(const Gacha::ResultGrid& shape);
    void SetButtonInfos();
    void SetGachaButtonState();

    // The shape goes by value because it is a local of Apply, and the routine lives on after Apply
    // returns. A reference would dangle after the first wait.
    Routine CoReveal(Gacha::ResultGrid shape);
    Routine CoRevealCell(Gacha::ResultGrid shape, int index);
    Routine CoCelebrate(Ref<GachaResultItemView> cell);
    Routine CoFlyIn(Ref<GachaResultItemView> cell);
    void EndReveal();

    void DrawAgain(size_t button, const Gacha::DrawAction& draw);
    void DrawAgainByCoupons(const ButtonInfo::CouponStack& stack, const Gacha::DrawAction& draw);
    // The number is the position in buttonInfoList: 0 to 2 are the small draws, 3 and 4 the ones
    // that Normal mode shows.
    void OnGacha10Click() { DrawAgain(0, onGacha10Click); }
    void OnGacha50Click() { DrawAgain(1, onGacha50Click); }
    void OnGacha100Click() { DrawAgain(2, onGacha100Click); }
    void OnGacha500Click() { DrawAgain(3, onGacha500Click); }
    void OnGacha1000Click() { DrawAgain(4, onGacha1000Click); }
    void OnCoupon100Click(const ButtonInfo::CouponStack& stack) { DrawAgainByCoupons(stack, onCoupon100Click); }
    void OnCoupon500Click(const ButtonInfo::CouponStack& stack) { DrawAgainByCoupons(stack, onCoupon500Click); }
    void OnCoupon1000Click(const ButtonInfo::CouponStack& stack) { DrawAgainByCoupons(stack, onCoupon1000Click); }
    void OnMagClick() { ToggleMag(MagType::Normal); }
    void OnCouponMagClick() { ToggleMag(MagType::Coupon); }
    void ToggleMag(MagType type);
    void OnSkipDirection();

    Ref<CommonCurrencyGroup> wallet;
    Ref<ScrollView> scrollView;
    Ref<GridGroup> grid;
    Prefab chipCellPrefab;
    Prefab equipCellPrefab;
    Prefab relicCellPrefab;
    Prefab petCellPrefab;
    Ref<Node> skipMark;
    Ref<Node> magParent;
    Ref<Node> magMark;
    Ref<Node> couponMark;
    Ref<Node> diaButtonGroup;
    Ref<Node> couponButtonGroup;
    std::vector<Ref<ButtonInfo>> buttonInfoList;
    std::vector<Ref<ButtonInfo>> couponButtonInfoList;

    // The list as PrepareResults returned it, padding included. The reveal indexes it across
    // waits, so stop the reveal before replacing it.
    Gacha::Drops itemList;
    Gacha::ShopRows shopDatas;
    E::ItemType gachaType = E::ItemType::chip;
    Prefab cellPrefab;
    MagType magType = MagType::None;
    /// Real seconds between two cells.
    float directTime = 0;
};

}  // namespace asteron
