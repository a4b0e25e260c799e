// The exchange shops, which share one table and send their goods by mail.

#include "core/schema/rows/collect_event.h"
#include "server/feature.h"
#include "server/shared/guilds.h"
#include "server/shared/items.h"
#include "server/shared/mail.h"

namespace asteron::server {
namespace {

using Purchases = PlayerContentsEventShopData;

// Only this exact value lifts the limit. Any other is compared with the count, so a limit of 0
// refuses every order.
constexpr int kNoLimit = -1;
constexpr int kMostAtOnce = 1000;

// Finds the player's count for one product, or starts it with the product's reset period, which
// decides the hook that later clears it.
Row<Purchases> PurchasesOf(Context& context, const ContentsEventShopData& product) {
    const auto purchases = context.rows.FindBy(&Purchases::item_id, product.id);
    return purchases ? purchases
                     : context.rows.Put(
                           Purchases{context.NewId(), context.pid, product.contents_id, product.id, product.reset});
}

Json Exchange(Context& context, const Params& prms) {
    const auto product =
        Require(context.tables.Find<ContentsEventShopData>(prms.Text("item_id")), "ERROR_SHOP_NO_PRODUCT");
    // The request must name the shop that the product belongs to, since the item id is looked up
    // across the table that all the shops share.
    Require(product->contents_id == prms.Text("content"), "ERROR_SHOP_NO_PRODUCT");
    if (product->contents_id == "GUILD") {
        OwnGuild(context);
    }
    const int count = prms.Int("item_amount", 1, kMostAtOnce);
    const auto purchases = PurchasesOf(context, *product);
    // The order is added before the comparison, so the limit covers the new total: at 8 of 10
    // bought, 2 more fit and 3 do not.
    purchases->buy_count += count;
    Require(product->purchase_limit == kNoLimit || purchases->buy_count <= product->purchase_limit,
            "ERROR_SHOP_PRODUCT_LIMIT");
    PayCost(context, *product, count);
    // One mail carries the full order, the product's reward amount times the count, once the cost
    // has been paid.
    SendMail(context, product->mail_desc_text_id,
             {product->reward_type, product->reward_value, product->reward_amount * count});

    context.beside.Set("player_shop_limit", Json::Array().Add(ToJson(purchases)));
    // TODO(story_pvp): an event's product needs its event to be running, and answers "player_collect_event_info"
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

/// The rows stay, since the client never forgets one that it has been sent.
void ResetPurchases(Context& context, std::string_view period) {
    for (const auto& purchases : context.rows.All<Purchases>()) {
        if (purchases->reset == period) {
            purchases->buy_count = 0;
        }
    }
}

// Each hook passes the text that the rows' reset must equal. Rows with some other period are never
// cleared here.
const Feature kExchangeShop = Feature()
                                  .Rows<Purchases>()
                                  .Action("buy_event_shop", Exchange)
                                  .On(Hooks::newDay, [](Context& context) { ResetPurchases(context, "DAY"); })
                                  .On(Hooks::newWeek, [](Context& context) { ResetPurchases(context, "WEEK"); })
                                  .On(Hooks::newMonth, [](Context& context) { ResetPurchases(context, "MONTH"); });

}  // namespace
}  // namespace asteron::server
