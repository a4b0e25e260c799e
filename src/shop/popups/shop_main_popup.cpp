/*
 * Runs the shop window: it builds the tabs and pages over one shared catalogue and carries a
 * purchase from the tap to the delivered goods. A page calls OnBuy, which opens the fitting
 * confirmation popup; that popup calls OnPurchase, which checks the funds and goes either to the
 * store or to the game server. The server's reply reaches ApplyPurchase, which updates the
 * player's data and then this window, if it is still there. Init must register the pages before it
 * selects one, and Close settles the notices outside the shop.
 */
#include "shop/popups/shop_main_popup.h"

#include "app/game/game_manager.h"
#include "battle/buffs/ingame_buff_manager.h"
#include "core/rules/rewards.h"
#include "core/rules/rule_hooks.h"
#include "core/rules/wallet.h"
#include "core/schema/json_convert.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "shop/pages/product_pages.h"
#include "shop/popups/purchase_popups.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/common_currency_group.h"
#include "ui/widgets/tab_group_ui.h"

namespace asteron {
namespace {

/// The purchase holds even when the shop has been closed meanwhile.
void ApplyPurchase(const Response& response, const Shop::Product& product, const Ref<ShopMainPopup>& shop) {
    const Json& purchase = response.Payload();
    // A refused purchase leaves here, before the price is settled, the purchase counted or the
    // quest checked.
    if (!purchase["success_purchase"].AsBool()) {
        return SimpleNoti::Show("구매 실패");
    }
    if (!purchase["item_list"].IsNull()) {
        SimpleNoti::Show(Shop::Utility::ShowNoti(product));
        CommonUtil::GetDrops(FromJson<std::vector<S::DropStruct>>(purchase["item_list"]));
    }
    Shop::Utility::SettlePrice(*product.shopData());
    CommonUtil::ReadPlayerInfo(response.json["player_account_info"]);
    Shop::Utility::CountPurchase(product.productTID);
    if (!product.simpleNoti().empty()) {
        SimpleNoti::Show(product.simpleNoti());
    }
    // Refresh redraws the wallet as well as the page, so the other branch has to redraw the wallet
    // itself.
    if (shop) {
        shop->dataManager->ApplyLimits(purchase["player_shop_limit"]);
        shop->Refresh();
        shop->isRefreshNoti = true;
    } else {
        GameManager::RefreshWealth();
    }
    MainQuestManager::Check("BUY_PRODUCT");
}

}  // namespace

DESCRIBE(ShopMainPopup) {
    FIELDS(currencyGroupUI, tabGroupUI, tabViews, go_Effect);
}

Ref<ShopMainPopup> ShopMainPopup::Open(std::shared_ptr<Shop::DataManager> dataManager, Shop::TabType tabType) {
    const auto popup = PopupContainer::CreatePopup<ShopMainPopup>();
    popup->Init(std::move(dataManager), tabType);
    return popup;
}

void ShopMainPopup::Init(std::shared_ptr<Shop::DataManager> catalogue, Shop::TabType tabType) {
    dataManager = std::move(catalogue);
    if (!dataManager) {
        // The base version is called on purpose: this class's own Close reads dataManager, which
        // is null here, and tears down pages that were not set up yet.
        return BasePopup::Close();
    }
    currencyGroupUI->Init({"gold", "dia", "mileage"});
    InitTabs(tabType);
    for (const auto& page : tabViews) {
        page->onBuy = WhileAlive(&ShopMainPopup::OnBuy);
        page->SetHandler(this);
        pageManager.Add(page->pageType, page);
    }
    // Comes after the loop, because the page to show must already be registered, and before
    // OnEffect, which reads the current page.
    pageManager.ChangePage(tabType, /*bForced=*/true);
    if (GameManager::instance) {
        wealthSubscription = GameManager::instance->wealthChanged.Subscribe(WhileAlive(&ShopMainPopup::RefreshUI));
    }
    OnEffect();
}

void ShopMainPopup::InitTabs(Shop::TabType tabType) {
    // The callback holds its own share of the catalogue and does not refer to the popup. A tab
    // other than DIA never asks for a mark.
    tabGroupUI->onNoti = [catalogue = dataManager](int tabCode) {
        return Shop::TabType(tabCode) == Shop::TabType::DIA && catalogue->IsFreeDiaWaiting();
    };
    tabGroupUI->onTabClick = WhileAlive(&ShopMainPopup::OnTabClick);
    // Max stands after the last tab and serves as the count: DIA is 0 and MILEAGE is 9, so the
    // loop covers ten tabs. A tab added before Max is picked up here.
    for (int code = 0; code < static_cast<int>(Shop::TabType::Max); ++code) {
        tabGroupUI->SetTabUIInfo(code, code, Shop::Utility::GetString(Shop::TabType(code)));
    }
    tabGroupUI->ChangeState(static_cast<int>(tabType));
}

void ShopMainPopup::OnEffect() {
    go_Effect->SetActive(pageManager.GetCurrentPage() != Shop::TabType::COSTUME);
}

void ShopMainPopup::OnTabClick(int tabCode) {
    pageManager.ChangePage(Shop::TabType(tabCode));
    OnEffect();
}

void ShopMainPopup::RefreshUI() {
    tabGroupUI->Refresh();
}

void ShopMainPopup::Refresh() {
    // With no page registered for the current tab this logs a warning, and the wallet is still
    // redrawn.
    if (const auto page = pageManager.pageMgr.Find<ShopMainBaseTabView>(pageManager.GetCurrentPage())) {
        page->Refresh();
    } else {
        Shop::Log::Warning("등록되지 않은 페이지 입니다.. {0}", pageManager.GetCurrentPage());
    }
    GameManager::RefreshWealth();
}

// The advert flag from the page is ignored. ShopPurchasePopup works it out again from the product,
// and a store purchase passes false.
void ShopMainPopup::OnBuy(const Shop::ProductRef& product, bool) {
    if (product->costType() == E::ItemType::iap) {
        const auto popup = ShopIAPPurchasePopup::Open();
        // Must precede Init, which reads the catalogue for the description, the icon and the
        // rewards.
        popup->dataManager = dataManager;
        popup->onPurchase = WhileAlive([this](const Shop::ProductRef& paid) { OnPurchase(paid, /*isAD=*/false); });
        popup->Init(product);
    } else {
        const auto popup = ShopPurchasePopup::Open();
        popup->onPurchase = WhileAlive(&ShopMainPopup::OnPurchase);
        popup->Init(product);
    }
}

void ShopMainPopup::OnPurchase(const Shop::ProductRef& product, bool isAD) {
    if (!CommonUtil::IsEnoughMoney(product->costType(), product->costValue(), product->costAmount())) {
        return;
    }
    if (product->costType() == E::ItemType::iap) {
        GamePotPurchaseManager::PurchaseIAP(*product->shopData());
    } else {
        StartRoutine(CoPurchase(product, isAD));
    }
}

// The product is taken by value so that the coroutine's frame owns it across the waits; a
// reference could dangle once the caller has returned.
Routine ShopMainPopup::CoPurchase(Shop::ProductRef product, bool isAD) {
    // Pending play events are awaited before the purchase request is sent.
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("buy_shop_product")
        .SetParams({{"item_id", product->productTID}, {"is_ad", isAD}})
        .SetOnObject([product, shop = Ref<ShopMainPopup>(this)](const Response& response) {
            ApplyPurchase(response, *product, shop);
        })
        .CoCall();
}

void ShopMainPopup::Close() {
    BasePopup::Close();
    Rules::Events().heroStatsChanged();
    if (IngameBuffManager::instance) {
        IngameBuffManager::instance->InfinityBuffCheck();
    }
    if (isRefreshNoti) {
        NoticeManager::Refresh(NType::Mail_, /*isForced=*/true);
    }
    Destroy();
    // Destroy leaves dataManager in place, so the catalogue can still be asked whether a free gift
    // waits; the answer sets the mark on the shop button.
    GameManager::isCanRecvFreeDia = dataManager->IsFreeDiaWaiting();
    if (GameManager::instance) {
        GameManager::instance->SetActiveShopNoti(GameManager::isCanRecvFreeDia);
    }
}

void ShopMainPopup::Destroy() {
    // Assigning an empty subscription drops the old one, so later wealth changes no longer reach
    // this popup.
    wealthSubscription = {};
    currencyGroupUI->CloseCurrencyGroup();
    pageManager.Destroy();
}

}  // namespace asteron
