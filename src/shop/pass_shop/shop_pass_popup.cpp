#include "shop/pass_shop/shop_pass_popup.h"

#include "app/game/game_manager.h"
#include "core/rules/rewards.h"
#include "core/rules/wallet.h"
#include "core/schema/rows/shop.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "shop/pass_shop/pass_tabs.h"
#include "shop/passes/pass_notices.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/common_currency_group.h"
#include "ui/widgets/tab_group_ui.h"

namespace asteron {
namespace {

using Shop::PassType;

constexpr PassType kNormalTabs[] = {PassType::DAILY, PassType::STAGE, PassType::LEVEL, PassType::NEWUSER};

template <class InfoRow>
void AnnouncePurchase(const std::string& passTID) {
    if (const auto pass = FindRow<InfoRow>(passTID)) {
        SimpleNoti::Show(Shop::Utility::TextOrEmpty(pass->desc_text_id) + " 구매 완료 !!");
    }
}

/// The purchase holds even when the popup has been closed meanwhile.
void ApplyPurchase(const Response& response, const ShopData& product, const Ref<ShopPassPopup>& popup) {
    if (!response.Payload()["success_purchase"].AsBool()) {
        return;
    }
    AnnouncePurchase<PassEventInfoData>(product.reward_value);
    AnnouncePurchase<PassSpecialEventInfoData>(product.reward_value);
    const Json& account = response.json["player_account_info"];
    PassManager::Instance().ApplyPaidFlags(account);
    Shop::Utility::SettlePrice(product);
    CommonUtil::ReadPlayerInfo(account);
    if (popup) {
        popup->Refresh();
    } else {
        GameManager::RefreshWealth();
    }
    MainQuestManager::Check("BUY_PRODUCT");
}

}  // namespace

DESCRIBE(ShopPassPopup) {
    FIELDS(currencyGroupUI, tabGroupUI, eventTabView, passTabView);
}

Ref<ShopPassPopup> ShopPassPopup::Open(PassType tabType) {
    const auto popup = PopupContainer::CreatePopup<ShopPassPopup>();
    popup->Init(tabType);
    return popup;
}

void ShopPassPopup::Init(PassType passType) {
    currencyGroupUI->Init({"gold", "dia"});
    InitTabs(passType);
    for (const Ref<PassTabView>& page : {eventTabView, passTabView}) {
        page->onBuy = WhileAlive(&ShopPassPopup::OnBuy);
        page->SetHandler(this);
    }
    pageManager.Add(PassType::EVENT, eventTabView);
    for (const PassType tab : kNormalTabs) {
        pageManager.Add(tab, passTabView);
    }
    pageManager.ChangePage(passType, /*bForced=*/true);
    if (GameManager::instance) {
        wealthSubscription = GameManager::instance->wealthChanged.Subscribe(WhileAlive(&ShopPassPopup::RefreshUI));
    }
}

void ShopPassPopup::InitTabs(PassType passType) {
    tabGroupUI->onNoti = OnNoti;
    tabGroupUI->onTabClick = WhileAlive(&ShopPassPopup::OnTabClick);
    for (int code = 0; code < static_cast<int>(PassType::Max); ++code) {
        tabGroupUI->SetTabUIInfo(code, code, Shop::Utility::GetString(PassType(code)));
    }
    tabGroupUI->ChangeState(static_cast<int>(passType));
    const PassManager& passes = PassManager::Instance();
    tabGroupUI->SetActiveTabUIInfo(static_cast<int>(PassType::NEWUSER), !passes.GetNewUserPassInfos().empty());
    tabGroupUI->SetActiveTabUIInfo(static_cast<int>(PassType::EVENT), !passes.sPassInfoList.empty());
}

bool ShopPassPopup::OnNoti(int tabCode) {
    const PassType tab{tabCode};
    if (tab == PassType::EVENT) {
        return Pass::Utility::IsCanRecv(PassManager::Instance().sPassInfoList);
    }
    return std::ranges::count(kNormalTabs, tab) > 0 &&
           Pass::Utility::IsCanRecv(PassManager::Instance().GetNormalPassInfos(tab));
}

void ShopPassPopup::OnBuy(const std::string& productTID) {
    const auto product = FindRow<ShopData>(productTID);
    if (!product || !CommonUtil::IsEnoughMoney(product->cost_type, product->cost_value, product->cost_amount)) {
        return;
    }
    if (product->cost_type == E::ItemType::iap) {
        GamePotPurchaseManager::PurchaseIAP(*product);
    } else {
        StartRoutine(CoBuy(productTID));
    }
}

Routine ShopPassPopup::CoBuy(std::string productTID) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("buy_shop_product")
        .SetParams({{"item_id", productTID}})
        .SetOnObject([product = GetRow<ShopData>(productTID), popup = Ref<ShopPassPopup>(this)](
                         const Response& response) { ApplyPurchase(response, *product, popup); })
        .CoCall();
}

void ShopPassPopup::Refresh() {
    if (const auto page = pageManager.pageMgr.Find<PassTabView>(currentPage())) {
        page->Refresh();
    } else {
        Shop::Log::Warning("등록되지 않은 페이지 입니다.. {0}", currentPage());
    }
    GameManager::RefreshWealth();
}

void ShopPassPopup::RefreshUI() {
    tabGroupUI->Refresh();
}

void ShopPassPopup::Close() {
    BasePopup::Close();
    if (isRefreshNoti) {
        NoticeManager::Refresh(NType::Mail_, /*isForced=*/true);
    }
    NoticeManager::Refresh(NType::Shop_Pass, /*isForced=*/true);
    Destroy();
}

void ShopPassPopup::Destroy() {
    wealthSubscription = {};
    currencyGroupUI->CloseCurrencyGroup();
    pageManager.Destroy();
}

}  // namespace asteron
