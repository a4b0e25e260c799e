/*
 * Shows the products sold under "GUILD" and buys one of them per click. SetItems draws the balance
 * and asks for the purchases, and ShowProducts then pairs each product with its purchases and adds
 * a row. A row passes its click to OnExchange, which checks it and starts CoExchange.
 * ApplyExchange stores the new balance that the answer brings, and ShowExchange redraws the
 * balance and the row that was bought.
 */
#include "social/guild/exchange/guild_exchange_item_popup.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "core/rules/wallet.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/collect_event.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

using Product = ContentsEventShopData;
using Purchases = PlayerContentsEventShopData;

constexpr std::string_view kContentsId = "GUILD";
// Has to be tested before any comparison: with a limit of -1, even a count of 0 would pass as used
// up.
constexpr int kNoLimit = -1;

/// By a product's `reset`; they take the purchases and the limit.
constexpr std::pair<std::string_view, std::string_view> kCountFormats[] = {
    {"DAY", "일일 교환 가능 ({0}/{1})"},
    {"WEEK", "주간 교환 가능 ({0}/{1})"},
    {"MONTH", "월간 교환 가능 ({0}/{1})"},
    {"LIMIT", ""},
    {"NONE", ""},
};

// No purchases row means nothing was bought yet, so the product is open. With a limit of 3, a
// count of 2 still allows an exchange and a count of 3 does not.
bool IsExhausted(const Row<Purchases>& purchases, const Product& product) {
    return purchases && product.purchase_limit != kNoLimit && purchases->buy_count >= product.purchase_limit;
}

// Touches no popup, so it needs no WhileAlive, unlike the handlers that draw. An answer without
// the account leaves the balance as it was.
void ApplyExchange(const Response& response) {
    if (const Json& account = response.Payload()["player_account_info"]; !account.IsNull()) {
        PlayerInfo()->guild_point = account["guild_point"].AsInt();
        GameManager::RefreshWealth();
    }
}

}  // namespace

/// One product of the exchange.
class GuildExchangeItemUI : public Component {
    COMPONENT(GuildExchangeItemUI, Component);

public:
    // Runs when the row is added and again from ShowExchange, then with the same product and newer
    // purchases. Without a product it leaves the widgets as they are, and a click ends in the
    // message of OnExchange.
    void Apply(const Ref<GuildExchangeItemPopup>& popup, const Row<Purchases>& purchases, const Row<Product>& product) {
        rootPopup = popup;
        pData = purchases;
        data = product;
        if (!data) {
            return;
        }
        label_Name->SetText(ItemName(data->reward_type, data->reward_value) + " " +
                            OfferAmountText(data->reward_type, data->reward_value, data->reward_amount));
        sprite_RewardIcon->SetSprite(OfferIcon(data->reward_type, data->reward_value));
        sprite_CostIcon->SetSprite(OfferIcon(data->cost_type, data->cost_value));
        // Has to follow SetSprite, because the size is taken from the sprite that is set at this
        // moment.
        sprite_CostIcon->SetNativeSize();
        label_NeedCount->SetText(ToString(data->cost_amount, "N0"));
        ShowLimit();
    }

    // Public because ShowExchange finds the row to update by the product's id.
    Row<Product> data;

private:
    void ShowLimit() {
        const bool isExhausted = IsExhausted(pData, *data);
        go_Shadow->SetActive(isExhausted);
        label_ExchangeCount->SetColor(isExhausted ? ContentsColor::RED : ContentsColor::WHITE);
        // A DAY product with 2 purchases and a limit of 5 ends in "(2/5)"; without a purchases row
        // the count is 0. An empty format blanks the label, while a `reset` that is not in the
        // table leaves the old text.
        for (const auto& [reset, format] : kCountFormats) {
            if (reset == data->reset) {
                label_ExchangeCount->SetText(Format(format, pData ? pData->buy_count : 0, data->purchase_limit));
            }
        }
    }

    void OnExchangeClick() {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        rootPopup->OnExchange(pData, data);
    }

    Ref<Text> label_Name;
    Ref<Image> sprite_RewardIcon;
    Ref<Image> sprite_CostIcon;
    Ref<Text> label_NeedCount;
    Ref<Text> label_ExchangeCount;
    Ref<Node> go_Shadow;

    Row<Purchases> pData;
    Ref<GuildExchangeItemPopup> rootPopup;
};

DESCRIBE(GuildExchangeItemUI) {
    FIELDS(label_Name, sprite_RewardIcon, sprite_CostIcon, label_NeedCount, label_ExchangeCount, go_Shadow);
    HANDLERS(OnExchangeClick);
}

DESCRIBE(GuildExchangeItemPopup) {
    FIELDS(scrollRect, goPrefab, goRoot, guildPoint);
}

Ref<GuildExchangeItemPopup> GuildExchangeItemPopup::Open() {
    const auto popup = PopupContainer::CreatePopup<GuildExchangeItemPopup>();
    popup->Init();
    return popup;
}

// ShowProducts only adds rows, so the list is reset here, ahead of the request. The balance needs
// no answer and is drawn at once.
void GuildExchangeItemPopup::SetItems() {
    ShowPoints();
    guildExchangeItemUIs.Reset(node, goPrefab, goRoot);
    // The answer's purchases go to the store, so the products show whatever it holds under its name.
    NetConnection::NewRequest("get_player_event_limit_product")
        .SetOnSucceedEvenBare(WhileAlive(&GuildExchangeItemPopup::ShowProducts))
        .Call();
}

void GuildExchangeItemPopup::ShowProducts() {
    auto products = RowsWhere<Product>([](const Product& product) { return product.contents_id == kContentsId; });
    // Lower priorities come first. The stable sort keeps products of equal priority in the order
    // in which RowsWhere gave them.
    std::ranges::stable_sort(products, {}, [](const Row<Product>& product) { return product->priority; });
    for (const Row<Product>& product : products) {
        // A product that was never bought finds no row here, and the null goes on to mean zero
        // purchases.
        const auto purchases = FindRowIf<Purchases>([&](const Purchases& row) { return row.item_id == product->id; });
        guildExchangeItemUIs.Add<GuildExchangeItemUI>()->Apply(this, purchases, product);
    }
    scrollRect->ScrollToStart();
}

void GuildExchangeItemPopup::ShowPoints() {
    guildPoint->SetText(ToString(PlayerInfo()->guild_point, "N0"));
}

// The order of the checks matters: the later ones dereference `data`, while IsExhausted copes with
// a null `pData`. If the money does not suffice, no request is sent.
void GuildExchangeItemPopup::OnExchange(const Row<Purchases>& pData, const Row<Product>& data) {
    if (!data) {
        SimpleNoti::Show("교환소 아이템 정보가 없습니다.");
    } else if (IsExhausted(pData, *data)) {
        SimpleNoti::ShowText("text_check_exchange_count_desc");
    } else if (CommonUtil::IsEnoughMoney(data->cost_type, data->cost_value, data->cost_amount)) {
        StartRoutine(CoExchange(data));
    }
}

// Takes the row by value, since the coroutine goes on after OnExchange has returned and a
// reference could dangle by then.
Routine GuildExchangeItemPopup::CoExchange(Row<Product> data) {
    co_await FlushPlayEvents();

    NetConnection::NewRequest("buy_event_shop")
        .SetParams({{"content", data->contents_id}, {"item_id", data->id}, {"item_amount", 1}})
        .SetOnObject(ApplyExchange)
        // The item comes by mail, so the list says so whatever the answer holds.
        .SetOnSucceedEvenBare(WhileAlive(&GuildExchangeItemPopup::ShowExchange))
        .Call();
}

void GuildExchangeItemPopup::ShowExchange(const Response& response) {
    ShowPoints();
    // Read from the top of the answer, not from its payload. Only the first entry counts; without
    // one the rows keep their old counts.
    if (const Json& limits = response.json["player_shop_limit"]; !limits.IsEmpty()) {
        const auto purchases = MakeRow(FromJson<Purchases>(limits[0]));
        for (const auto& row : goRoot->GetComponentsInChildren<GuildExchangeItemUI>()) {
            if (row->data->id == purchases->item_id) {
                row->Apply(this, purchases, row->data);
            }
        }
    }
    scrollRect->ScrollToStart();
    SimpleNoti::Show("교환 완료. 우편함에서 보상을 확인하세요 !");
    isExchange = true;
}

void GuildExchangeItemPopup::Close() {
    BasePopup::Close();
    // Only an exchange sends something to the mailbox, so closing after mere browsing skips the
    // refresh.
    if (isExchange) {
        NoticeManager::Refresh(NType::Mail_, true);
    }
}

}  // namespace asteron
