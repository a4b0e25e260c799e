// The exchange shops of the collect event and of the guild. What they sell comes by mail.
#include "core/schema/rows/collect_event.h"
#include "server/feature.h"
#include "server/shared/collect_event.h"
#include "server/shared/items.h"
#include "server/shared/mail.h"

namespace asteron::server {
namespace {

using Purchases = PlayerContentsEventShopData;

// Bounds a single order; the offer's own purchase limit is checked apart from it.
constexpr int kMostAtOnce = 999;

// The row is made at the first purchase and takes the offer's reset period with it. ResetPurchases
// goes by that stored period, not by the table.
Row<Purchases> PurchasesOf(Context& context, const ContentsEventShopData& offer) {
    const auto known = context.rows.FindBy(&Purchases::item_id, offer.id);
    return known ? known
                 : context.rows.Put(Purchases{context.NewId(), context.pid, offer.cost_value, offer.id, offer.reset});
}

Json Exchange(Context& context, const Params& prms) {
    const auto offer =
        Require(context.tables.Find<ContentsEventShopData>(prms.Text("item_id")), "ERROR_SHOP_NO_PRODUCT");
    // The item id alone finds the offer, so this keeps it from being bought under another shop's
    // name.
    Require(offer->contents_id == prms.Text("content"), "ERROR_SHOP_NO_PRODUCT");
    Require(offer->contents_id != "GUILD" || !context.Info().guild_id.empty(), "ERROR_GUILD_PLAYER_NO_GUILD");
    const int amount = prms.Int("item_amount", 1, kMostAtOnce);
    const Row<Purchases> purchases = PurchasesOf(context, *offer);
    purchases->buy_count += amount;
    // A negative limit means none. The count already includes this order: with a limit of 5 and 3
    // bought, 2 more pass and 3 more are refused.
    Require(offer->purchase_limit < 0 || purchases->buy_count <= offer->purchase_limit, "ERROR_SHOP_PRODUCT_LIMIT");

    PayCost(context, *offer, amount);
    // The whole order comes in one mail: 3 of an offer that gives 10 arrive as 30.
    SendMail(context, offer->mail_desc_text_id,
             {.item_type = offer->reward_type,
              .item_value = offer->reward_value,
              .item_amount = offer->reward_amount * amount});
    context.beside["player_shop_limit"] = ToJson(std::vector{purchases});
    return Json::Object(
        {{"player_account_info", context.AccountInfo()}, {"player_collect_event_info", CollectEventRecords(context)}});
}

void ResetPurchases(Context& context, std::string_view period) {
    for (const Row<Purchases>& purchases : context.rows.All<Purchases>()) {
        // Only rows with exactly this period are cleared, so a new day leaves the weekly and
        // monthly counts standing.
        if (purchases->reset == period) {
            purchases->buy_count = 0;
        }
    }
}

const Feature kEventShop = Feature()
                               .Table<ContentsEventShopData>("ContentsEventShop")
                               .Rows<Purchases>()
                               .Action("buy_event_shop", Exchange)
                               .On(Hooks::newDay, [](Context& context) { ResetPurchases(context, "DAY"); })
                               .On(Hooks::newWeek, [](Context& context) { ResetPurchases(context, "WEEK"); })
                               .On(Hooks::newMonth, [](Context& context) { ResetPurchases(context, "MONTH"); });

}  // namespace
}  // namespace asteron::server
