#include "shop/delivery/game_pot_purchase_manager.h"

#include <optional>

#include "app/game/game_manager.h"
#include "base/runs.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/store/net_data_util.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "platform/attribution/attribution.h"
#include "platform/store/store.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/pass_shop/shop_pass_popup.h"
#include "shop/passes/pass_manager.h"
#include "shop/popups/shop_main_popup.h"
#include "story_pvp/collect_event/collect_event_popup.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// A collection that has been sent, and the payments in the store that the server held before it went.
struct Collection {
    bool followsPurchase = false;
    int paymentsBefore = 0;
};

/// The payments that the store has had the server hold in this run.
int payments = 0;
/// The latest collection, until the next one is sent.
std::optional<Collection> collection;
[[maybe_unused]] const bool kForgetsCollections = Runs::Restores(payments, collection);

/// After a collection nothing waits, unless the store took a payment after it was sent: that one's own collection
/// follows.
void SettleCollection() {
    if (!collection || collection->paymentsBefore == payments) {
        GameManager::isExistIapItem = false;
    }
    NoticeManager::Refresh(NType::Setting_);
}

void RefreshScreen(const Ref<BasePopup>& top) {
    if (const auto passShop = top.As<ShopPassPopup>()) {
        passShop->isRefreshNoti = true;
        passShop->Refresh();
    } else if (const auto shop = top.As<ShopMainPopup>()) {
        shop->isRefreshNoti = true;
        shop->Refresh();
    } else if (const auto event = top.As<CollectEventPopup>()) {
        event->Refresh();
    } else {
        GameManager::RefreshWealth();
    }
}

/// An order whose "tp" is not 0 is reported only when the server asks for those too.
void ReportOrders(const Json& orders) {
    Attribution::Order order{.transactionId = "order_transaction", .isInAppPurchase = true};
    for (int position = 0; position < std::ssize(orders.Items()); ++position) {
        const Json& record = orders.Items()[position];
        const auto product = FindRow<ShopData>(record["order_id"].AsString());
        if (!product ||
            (record["tp"].AsInt() != 0 && NetDataUtil::GetGlobalSettingInt("airbridge_tp_1_tracking") != 1)) {
            continue;
        }
        const std::string id = record["product_id"].AsString();
        const int price = product->cost_amount.ToInt();
        order.lines.push_back(
            {.id = id, .name = id, .price = price, .currency = "KRW", .quantity = 1, .position = position});
        order.total += price;
    }
    if (!order.lines.empty()) {
        Attribution::Instance().SendOrderCompleted(order);
    }
}

void ApplyDelivery(const Response& response) {
    const Json& delivery = response.Payload();
    if (!delivery["success_purchase"].AsBool()) {
        return;
    }
    const Ref<BasePopup> top = PopupContainer::GetActivatedPopup();
    CommonUtil::GetDrops(FromJson<std::vector<S::DropStruct>>(delivery["item_list"]));
    if (const auto shop = top.As<ShopMainPopup>()) {
        shop->dataManager->ApplyLimits(delivery["player_shop_limit"]);
    }
    const Json& account = response.json["player_account_info"];
    PassManager::Instance().ApplyPaidFlags(account);
    GamePotPurchaseManager::RefreshPlayerInfo(account);
    for (const Json& key : delivery["item_id_list"].Items()) {
        Shop::Utility::CountPurchase(key.AsString());
    }
    MainQuestManager::Check("BUY_PRODUCT");

    RefreshScreen(top);
    SimpleNoti::Show("구매 성공!");
    SettleCollection();
    ReportOrders(delivery["iap_info_list"]);
}

}  // namespace

void GamePotPurchaseManager::InitIAPItem() {
    if (iapItemDic) {
        return;
    }
    iapItemDic.emplace();
    for (const Store::Item& item : Store::Instance().GetPurchaseItems()) {
        if (const auto row =
                FindRowIf<ShopData>([&](const ShopData& sold) { return sold.iap_market_id == item.productId; })) {
            iapItemDic->emplace(row->key, item.priceWithCurrency);
        }
    }
}

std::string GamePotPurchaseManager::GetInAppItemPriceText(const std::string& shopDataId) {
    return iapItemDic && iapItemDic->contains(shopDataId) ? iapItemDic->at(shopDataId) : "";
}

void GamePotPurchaseManager::PurchaseIAP(const ShopData& product) {
    Store::Instance().Purchase(product.iap_market_id, [](bool isPurchased) {
        if (!isPurchased) {
            return;
        }
        ++payments;
        GameManager::isExistIapItem = true;
        NoticeManager::Refresh(NType::Setting_);
        if (IngameNetManager::instance) {
            IngameNetManager::instance->StartRoutine(CoReceiveIAP(/*followsPurchase=*/true));
        }
    });
}

void GamePotPurchaseManager::ReceiveIAP() {
    if (IngameNetManager::instance) {
        IngameNetManager::instance->StartRoutine(CoReceiveIAP());
    }
}

Routine GamePotPurchaseManager::CoReceiveIAP(bool followsPurchase) {
    co_await FlushPlayEvents();
    collection = Collection{followsPurchase, payments};
    co_await NetConnection::NewRequest("receive_paid_product").SetOnObject(ApplyDelivery).CoCall();
}

void GamePotPurchaseManager::OnNothingHeld() {
    // A refusal stops its batch before any of its answers is taken, and collections are answered in the order sent:
    // the latest collection is this one, or a later one that is still on its way.
    const bool isFollowingPurchase = collection && collection->followsPurchase;
    SettleCollection();
    if (!isFollowingPurchase) {
        SimpleNoti::Show("구매한 상품이 없습니다");
    }
}

void GamePotPurchaseManager::RefreshPlayerInfo(Json playerInfo) {
    playerInfo.Remove("is_set_nick");
    CommonUtil::ReadPlayerInfo(playerInfo);
}

const bool GamePotPurchaseManager::kForgottenAtRunEnd = Runs::Restores(iapItemDic);

}  // namespace asteron
