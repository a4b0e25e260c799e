/*
 * Hosts the event's dungeon, pass and exchange pages and sends their purchases and claims. The
 * pages call back through the handler set in Init; the popup flushes play events, sends the
 * request and lets a free function apply the answer. Those functions reach the popup only through
 * the static `ui`, so an answer that comes after closing still updates the data. Refresh then
 * redraws the page in view and asks for the wallet to be refreshed.
 */
#include "story_pvp/collect_event/collect_event_popup.h"

#include "core/rules/rewards.h"
#include "core/rules/wallet.h"
#include "core/schema/rows/passes.h"
#include "core/schema/rows/shop.h"
#include "engine/assets/content_loader.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/passes/pass_manager.h"
#include "story_pvp/collect_event/dungeon_tab_view.h"
#include "story_pvp/collect_event/exchange_tab_view.h"
#include "story_pvp/collect_event/pass_tab_view.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/common_currency_group.h"
#include "ui/widgets/tab_group_ui.h"

namespace asteron {
namespace {

using CollectEvent::DataManager;
using TabType = CollectEventPopup::TabType;

constexpr int kExchangeTabIndex = 2;

void RefreshOpenPopup() {
    // An answer may arrive when the popup has closed and `ui` is null.
    if (CollectEventPopup::ui) {
        CollectEventPopup::ui->Refresh();
    }
}

void ApplyExchange(const Response& response) {
    DataManager::Instance().ApplyExchange(response.json);
    RefreshOpenPopup();
    SimpleNoti::Show("교환 완료. 우편함에서 보상을 확인하세요 !");
}

void ApplyPassReward(CPassInfo& pass, const Json& passInfo) {
    if (!passInfo.IsObject()) {
        return;
    }
    // ApplyClaim also tells whether the pass was reset, which the toast's text depends on, so it
    // has to run before the toast.
    const bool wasReset = pass.ApplyClaim(passInfo);
    RefreshOpenPopup();
    SimpleNoti::Show(pass.ClaimText(wasReset));
    NoticeManager::Refresh(NType::Mail_, true);
}

template <class PassRow>
void AnnouncePass(const std::string& key) {
    if (const auto pass = FindRow<PassRow>(key)) {
        SimpleNoti::Show(ToText(pass->desc_text_id) + " 구매 완료 !!");
    }
}

void ApplyPurchase(const ShopData& product, const Response& response) {
    // An answer alone does not mean a purchase: without this flag nothing is announced, charged or
    // redrawn.
    if (!response.Payload()["success_purchase"].AsBool()) {
        return;
    }
    // The product does not say which kind of pass it grants, so its reward is looked up in all
    // three tables; a product that is no pass gets no toast.
    AnnouncePass<PassEventInfoData>(product.reward_value);
    AnnouncePass<PassSpecialEventInfoData>(product.reward_value);
    AnnouncePass<PassCollectEventInfoData>(product.reward_value);
    // The account is optional in the answer; without it the paid flags stay as they are, and the
    // price is settled all the same.
    if (const Json& account = response.json["player_account_info"]; account.IsObject()) {
        PassManager::Instance().ApplyPaidFlags(account);
        CommonUtil::ReadPlayerInfo(account);
    }
    Shop::Utility::SettlePrice(product);
    RefreshOpenPopup();  // after the wallet has paid
    MainQuestManager::Check("BUY_PRODUCT");
}

}  // namespace

DESCRIBE(CollectEventPopup) {
    FIELDS(currencyGroupUI, tabGroupUI, sprite_BG_Array, dungeonTabView, passTabView, exchangeTabView);
}

void CollectEventPopup::Open() {
    // The popup is created only in the loader's callback, so its first background is at hand when
    // it opens.
    ContentLoader::LoadSprite("Backgrounds/icn_airport", [](Sprite background) {
        const auto popup = PopupContainer::CreatePopup<CollectEventPopup>();
        popup->Init();
        popup->SetSpriteBG(TabType::Dugeon, background);
    });
}

void CollectEventPopup::GetDrops() {
    // Coins are added only while the popup is open and the event has not expired.
    if (!ui || DataManager::isEndExpire) {
        return;
    }
    const auto event = DataManager::collectEventInfoData();
    if (const auto coins = DataManager::GetCurEventCoinInfo(); coins && event && !event->id.empty()) {
        coins->AddCount(event->enemy_drop_amount);
    }
}

void CollectEventPopup::Init() {
    // The instance and the handlers are set before the first page is shown, because a page
    // switches the background through its handler. The pages likewise have to be added before
    // ChangePage can pick one.
    ui = this;
    dungeonTabView->SetHandler(this);
    passTabView->SetHandler(this);
    exchangeTabView->SetHandler(this);
    currencyGroupUI->Init({"gold", "dia", "event_coin"});
    InitTabs();
    pageManager.Add(TabType::Dugeon, dungeonTabView);
    pageManager.Add(TabType::Pass, passTabView);
    pageManager.Add(TabType::Exchange, exchangeTabView);
    pageManager.ChangePage(TabType::Dugeon, true);
    Listen(Ui::Events().wealthChanged, &CollectEventPopup::RefreshUI);
}

void CollectEventPopup::InitTabs() {
    tabGroupUI->onNoti = OnNoti;
    // A tab's code is its TabType value, so a click casts straight back to the page; the first
    // argument of SetTabUIInfo is the tab's place in the row.
    tabGroupUI->onTabClick = [this](int code) { pageManager.ChangePage(static_cast<TabType>(code)); };
    tabGroupUI->SetTabUIInfo(0, static_cast<int>(TabType::Dugeon), "던전");
    tabGroupUI->SetTabUIInfo(1, static_cast<int>(TabType::Pass), "패스");
    tabGroupUI->SetTabUIInfo(kExchangeTabIndex, static_cast<int>(TabType::Exchange), "교환소");
    tabGroupUI->ChangeState(static_cast<int>(TabType::Dugeon));
    const auto event = DataManager::collectEventInfoData();
    // The exchange tab shows only for an event with a shop, and not at all when there is no event.
    tabGroupUI->SetActiveTabUIInfo(kExchangeTabIndex, event && event->is_shop);
}

bool CollectEventPopup::OnNoti(int tabCode) {
    if (static_cast<TabType>(tabCode) != TabType::Pass) {
        return false;
    }
    // Without a shared pass the personal one is not looked at.
    return DataManager::GetPassInfo(CPassInfo::kShared) &&
           (CollectEventPassTabView::OnNoti(CPassInfo::kShared) || CollectEventPassTabView::OnNoti(CPassInfo::kSolo));
}

void CollectEventPopup::SetSpriteBG(TabType page, Sprite sprite) {
    // The backgrounds stand in the order of TabType; at() throws if the layout gives fewer than
    // the page needs.
    sprite_BG_Array.at(static_cast<size_t>(page))->SetSprite(sprite);
}

void CollectEventPopup::OnChangeBG(TabType page) {
    // Turns every other background off, so at most one is on.
    for (size_t code = 0; code < sprite_BG_Array.size(); ++code) {
        sprite_BG_Array[code]->SetActive(code == static_cast<size_t>(page));
    }
}

void CollectEventPopup::OnExchange(const CollectEvent::ExchangeItem& item) {
    // The count is checked before the row and the row before the money, since the price is read
    // from the row.
    if (!item->isValid()) {
        return SimpleNoti::ShowText("text_check_exchange_count_desc");
    }
    const Row<ContentsEventShopData> offer = item->data;
    if (!offer) {
        return SimpleNoti::Show("교환소 아이템 정보가 없습니다.");
    }
    if (CommonUtil::IsEnoughMoney(offer->cost_type, offer->cost_value, offer->cost_amount)) {
        StartRoutine(CoExchange(offer));
    }
}

Routine CollectEventPopup::CoExchange(Row<ContentsEventShopData> offer) {
    // Play events go out first, so the exchange is sent after them.
    co_await FlushPlayEvents();
    NetConnection::NewRequest("buy_event_shop")
        .SetParams({{"content", offer->contents_id}, {"item_id", offer->id}, {"item_amount", 1}})
        // It reads what the answer holds, and refreshes and toasts whatever that is: the item comes by mail.
        .SetOnSucceedEvenBare(ApplyExchange)
        .Call();
}

void CollectEventPopup::OnPassReward(const std::shared_ptr<CPassInfo>& pass) {
    StartRoutine(CoPassReward(pass));
}

// Holding the pass by shared pointer, here and in the handler, keeps it alive until the answer has
// been applied.
Routine CollectEventPopup::CoPassReward(std::shared_ptr<CPassInfo> pass) {
    co_await FlushPlayEvents();
    NetConnection::NewRequest("recieve_pass_reward_all")
        .SetParams({{"event_id", pass->passTID}, {"pass_type", "COLLECT_EVENT"}})
        .SetOnObject([pass](const Response& answer) { ApplyPassReward(*pass, answer.Payload()["player_event_info"]); })
        .Call();
}

void CollectEventPopup::OnBuy(const std::string& itemTID) {
    const auto product = FindRow<ShopData>(itemTID);
    // An unknown id does nothing, and neither does a product of the iap cost type, which is not
    // bought through this request.
    if (product && CommonUtil::IsEnoughMoney(product->cost_type, product->cost_value, product->cost_amount) &&
        product->cost_type != E::ItemType::iap) {
        StartRoutine(CoBuy(product));
    }
}

Routine CollectEventPopup::CoBuy(Row<ShopData> product) {
    co_await FlushPlayEvents();
    // The handler keeps the product's row and not the popup, so ApplyPurchase can settle the price
    // without it.
    NetConnection::NewRequest("buy_shop_product")
        .SetParams({{"item_id", product->key}})
        .SetOnObject([product](const Response& answer) { ApplyPurchase(*product, answer); })
        .Call();
}

void CollectEventPopup::Refresh() {
    // Only the page in view is redrawn; CollectEventPage::Enter runs Init for a page as it is
    // entered.
    const TabType page = pageManager.GetCurrentPage();
    if (page == TabType::Pass) {
        passTabView->Refresh();
    } else if (page == TabType::Exchange) {
        exchangeTabView->Refresh(false);
    } else {
        dungeonTabView->Refresh();
    }
    Ui::Events().wealthRefreshWanted();
}

void CollectEventPopup::RefreshUI() {
    tabGroupUI->Refresh();
}

void CollectEventPopup::Close() {
    BasePopup::Close();
    // Claims and purchases made here may have changed both notices, so they are refreshed on
    // leaving.
    NoticeManager::Refresh(NType::CollectEvent_, true);
    NoticeManager::Refresh(NType::Mail_, true);
    Destroy();
}

void CollectEventPopup::Destroy() {
    // The exchange leaves null behind, so a second call does not close the wallet group again.
    if (const auto wallet = std::exchange(currencyGroupUI, nullptr)) {
        wallet->CloseCurrencyGroup();
    }
    pageManager.Destroy();
    // Another popup may have taken `ui` in the meantime; its pointer must not be cleared.
    if (ui == this) {
        ui = nullptr;
    }
}

DESCRIBE(CollectEventPage) {
    FIELDS(label_EventTitle, label_EventPreiod);
}

void CollectEventPage::Enter() {
    SetActive(true);
    Init();
}

// The member pointer picks which of the event's texts is the title, so each page can pass its own.
// Without a handler the background stays, and without an event the labels do.
void CollectEventPage::SetStatic(TabType page, std::string CollectEventInfoData::* name) {
    if (handler) {
        handler->OnChangeBG(page);
    }
    if (const auto event = DataManager::collectEventInfoData()) {
        // The row is dereferenced first and the member pointer applied after: (*event).*name.
        label_EventTitle->SetText(ToText(*event.*name));
        label_EventPreiod->SetText(CollectEvent::PeriodText(*event));
    }
}

}  // namespace asteron
