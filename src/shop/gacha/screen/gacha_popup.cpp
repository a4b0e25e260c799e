/*
 * Builds a card for each gacha group and carries out the draws. Init groups the shop rows by
 * sub-category; Apply orders the groups, creates the cards and connects their callbacks. A draw
 * click comes back with the card's sorted rows, and CoItemBuyByMoney or UseTenCoupons turns one of
 * them into a request for CoDraw. The answer opens GachaResultPopup, whose buttons are tied to
 * handlers here, so a further draw ends in CoDraw again.
 */
#include "shop/gacha/screen/gacha_popup.h"

#include <algorithm>

#include "core/rules/gacha_rules.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/gacha/odds/gacha_table_popup.h"
#include "shop/gacha/results/gacha_result_popup.h"
#include "shop/gacha/screen/gacha_item_view.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {

DESCRIBE(GachaPopup) {
    FIELDS(wallet, goRoot, goEquipItemView, goPetView, goGachaItemView);
}

Ref<GachaPopup> GachaPopup::Open() {
    const auto popup = PopupContainer::CreatePopup<GachaPopup>();
    // Init has to come first, since Apply builds the cards from the groups that it collects.
    popup->Init();
    popup->Apply();
    return popup;
}

void GachaPopup::Init() {
    wallet->Init({"gold", "dia"});
    for (const Row<ShopData>& row : RowsWhere<ShopData>(Gacha::IsDraw)) {
        shopDataDic[row->sub_category].push_back(row);
    }
}

void GachaPopup::Apply() {
    std::vector<Gacha::ShopRows> groups = shopDataDic.Values();
    // A group comes into being together with its first row, so front() is valid. That row's
    // priority places the whole card, and ties keep the order of the map.
    std::ranges::stable_sort(groups, {}, [](const Gacha::ShopRows& rows) { return rows.front()->priority; });
    for (const Gacha::ShopRows& rows : groups) {
        const auto card = GetPrefab(rows.front()->sub_category).Instantiate(goRoot)->GetComponent<GachaItemView>();
        if (!card) {
            continue;
        }
        card->node->SetName(rows.front()->sub_category);
        card->onGachaNoti = OnGachaNotiClick;
        card->onGacha10Click = WhileAlive(&GachaPopup::OnGacha10Click);
        card->onGacha50Click = WhileAlive(&GachaPopup::OnGacha50Click);
        card->onGacha100Click = WhileAlive(&GachaPopup::OnGacha100Click);
        card->Apply(rows);
        gachaItemViewList.push_back(card);
    }
}

const Prefab& GachaPopup::GetPrefab(std::string_view value) const {
    // The sub-category decides the card layout, and the general card serves whatever is neither
    // equipment nor pet.
    if (value == "GACHA_EQUIP") {
        return goEquipItemView;
    }
    return value == "GACHA_PET" ? goPetView : goGachaItemView;
}

void GachaPopup::Refresh() {
    wallet->RefreshWealth();
    for (const Ref<GachaItemView>& card : gachaItemViewList) {
        card->Refresh();
    }
}

void GachaPopup::Close() {
    BasePopup::Close();
    NoticeManager::Refresh(NType::Gacha_, /*isForced=*/true);
    wallet->CloseCurrencyGroup();
    // A Refresh that comes after closing then finds no cards to touch.
    gachaItemViewList.clear();
}

void GachaPopup::OnGachaNotiClick(const Row<ShopData>& shopData) {
    // A null row or one without GachaData opens nothing.
    if (const auto gacha = shopData ? FindRow<GachaData>(shopData->reward_value) : nullptr) {
        GachaTablePopup::Open(gacha->gacha_type);
    }
}

bool GachaPopup::IsCanUseGachaCoupon(const Row<ShopData>& shopData, std::string& couponTID) {
    const auto stack = Gacha::FindCouponStack(shopData);
    if (stack) {
        couponTID = stack->coupon_id;
    }
    return stack && stack->count > 0;
}

void GachaPopup::UseTenCoupons(const Gacha::ShopRows& shopDatas, size_t index) {
    // The index is tested first, as the list may hold fewer rows than there are buttons. One
    // coupon is enough to pass here; GachaResultPopup compares the stack with kCouponsAtOnce
    // before it calls.
    if (std::string couponTID; index < shopDatas.size() && IsCanUseGachaCoupon(shopDatas[index], couponTID)) {
        StartRoutine(CoUseGachaCoupon(shopDatas, index, couponTID, Gacha::kCouponsAtOnce));
    }
}

// A held coupon is always spent before dia.
Routine GachaPopup::CoItemBuyByMoney(Gacha::ShopRows shopDatas, size_t index) {
    if (index >= shopDatas.size()) {
        co_return;
    }
    if (std::string couponTID; IsCanUseGachaCoupon(shopDatas[index], couponTID)) {
        co_await CoUseGachaCoupon(shopDatas, index, couponTID, 1);
    } else {
        co_await CoDraw(shopDatas, Gacha::BuyRequest(shopDatas[index]));
    }
}

Routine GachaPopup::CoUseGachaCoupon(Gacha::ShopRows shopDatas, size_t index, std::string couponTID, int count) {
    // This is not a coroutine itself: it builds the request at once and returns CoDraw's routine.
    // Both callers have checked the index, so at() does not throw. The list is copied and not
    // moved, because the other argument reads it and C++ does not fix which is evaluated first.
    return CoDraw(shopDatas, Gacha::CouponRequest(shopDatas.at(index), couponTID, count));
}

Routine GachaPopup::CoDraw(Gacha::ShopRows shopDatas, Request request) {
    // The answer comes after a wait, during which this popup may go away, so both callbacks are
    // wrapped in WhileAlive. The rows are captured by value so that the results get the list this
    // draw was made from.
    request
        .SetOnObject(
            WhileAlive([this, shopDatas](const Response& answer) { ShowResults(shopDatas, Gacha::DropsOf(answer)); }))
        .SetOnSucceed(WhileAlive(&GachaPopup::Refresh));
    co_await FlushPlayEvents();
    co_await request.CoCall();
}

void GachaPopup::ShowResults(const Gacha::ShopRows& shopDatas, const Gacha::Drops& drops) {
    if (drops.empty()) {
        return;
    }
    const auto results = GachaResultPopup::Open(shopDatas, drops);
    // Open may return a popup that is already showing, and then these assignments replace its
    // earlier callbacks.
    results->onGacha10Click = WhileAlive(&GachaPopup::OnGacha10Click);
    results->onGacha50Click = WhileAlive(&GachaPopup::OnGacha50Click);
    results->onGacha100Click = WhileAlive(&GachaPopup::OnGacha100Click);
    results->onGacha500Click = WhileAlive(&GachaPopup::OnGacha500Click);
    results->onGacha1000Click = WhileAlive(&GachaPopup::OnGacha1000Click);
    results->onCoupon100Click = WhileAlive(&GachaPopup::OnCoupon100Click);
    results->onCoupon500Click = WhileAlive(&GachaPopup::OnCoupon500Click);
    results->onCoupon1000Click = WhileAlive(&GachaPopup::OnCoupon1000Click);
}

}  // namespace asteron
