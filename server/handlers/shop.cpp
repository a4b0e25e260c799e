// The shop: limits, packages, and the goods that were paid for in the store.

#include "server/shared/shop.h"

#include "core/schema/rows/heroes.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/mail.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

using Kind = E::ItemType;

constexpr int kUnlimited = -1;
constexpr int kDaysInWeek = 7;
constexpr const char* kLateHeldProducts[] = {"DIA_2", "PACKAGE_STARTER"};

/// A store's order id is its own, but the server keeps it: a real store's are shorter.
constexpr std::size_t kLongestOrderId = 64;
/// The most paid products that wait for one account. A player collects at once; the store takes no payment beyond.
constexpr std::size_t kMostWaiting = 100;

/// An order that the store has told of for an account, kept under its id for every account with the verdict on it, so
/// that a notice told again is answered as the first one was: a held order holds nothing more, and a refused one stays
/// refused though the limit that refused it has started over since, for the store has called that payment failed. The
/// store's ids are its own, so a notice that names one of them with another account or product than the first did was
/// never the store's.
struct StoreOrder {
    std::string pid;
    std::string product_id;
    /// The code that refused the order; empty while it is held.
    std::string refusal;
};
ASTERON_FIELDS(StoreOrder, pid, product_id, refusal)

/// A paid product that waits to be collected, as the shop offered it when the store took the payment.
struct HeldPurchase {
    std::string key;
    std::vector<S::ItemStruct> contents;
};
ASTERON_FIELDS(HeldPurchase, key, contents)

struct Purchases {
    static constexpr auto kKey = "shop";

    /// The keys of paid products that were held before their contents were kept with them. Each is handed over as
    /// the shop offers it at the collection, and counted then.
    std::vector<std::string> held;
    /// The paid products that wait to be collected, each counted toward its limit when it was bought.
    std::vector<HeldPurchase> waiting;
    /// The key of a period package, once for each day that it still pays.
    std::vector<std::string> owedDays;
    /// The day whose daily packages the shop showed last. A shop left open across midnight still shows them, and a
    /// purchase from it holds what it showed.
    DateTime shownDay;
};
ASTERON_FIELDS(Purchases, held, waiting, owedDays, shownDay)

/// When a count that begins now starts over.
DateTime NextReset(DateTime now, std::string_view reset) {
    if (reset == "DAY") {
        return now.Date().AddDays(1);
    }
    if (reset == "WEEK") {
        return now.StartOfWeek().AddDays(kDaysInWeek);
    }
    return reset == "MONTH" ? now.StartOfMonth().AddMonths(1) : DateTime::MaxValue().Date();
}

void ResetLimits(Context& context) {
    for (const auto& record : context.rows.All<PlayerShopData>()) {
        if (DateTime::Parse(record->reset_datetime) <= context.now) {
            context.rows.Remove<PlayerShopData>(record->id);
        }
    }
}

Json GetPurchaseCounts(Context& context) {
    for (const auto& count : context.rows.All<PlayerShopData>()) {
        count->current_datetime = context.now.ToString();
    }
    return context.rows.AllJson<PlayerShopData>();
}

int BuyCount(Context& context, const ShopData& product) {
    const auto record = context.rows.Find<PlayerShopData>(product.key);
    return record ? record->buy_count : 0;
}

bool IsSoldOut(Context& context, const ShopData& product) {
    return product.purchase_limit != kUnlimited && BuyCount(context, product) >= product.purchase_limit;
}

void RecordPurchase(Context& context, const ShopData& product) {
    if (product.purchase_limit != kUnlimited) {
        context.rows.Put(PlayerShopData{.id = product.key,
                                        .item_id = product.key,
                                        .reset = product.reset,
                                        .buy_count = BuyCount(context, product) + 1,
                                        .buy_datetime = context.now.ToString(),
                                        .reset_datetime = NextReset(context.now, product.reset).ToString()});
    }
}

/// In the main shop a sub-category is a chain, whose steps are bought in order.
bool HasOpenEarlierStep(Context& context, const ShopData& product) {
    return product.popup_type == "SHOP" && context.tables.FindIf<ShopData>([&](const ShopData& step) {
        return step.display && step.popup_type == product.popup_type && step.category == product.category &&
               step.sub_category == product.sub_category &&
               step.sub_category_priority < product.sub_category_priority && !IsSoldOut(context, step);
    });
}

void RequireOnSale(Context& context, const ShopData& product) {
    Require(product.cost_type != Kind::iap, "ERROR_SHOP_INVALID_COST_TYPE");
    Require(!IsSoldOut(context, product), "ERROR_SHOP_PRODUCT_LIMIT");
    Require(!HasOpenEarlierStep(context, product), "ERROR_SHOP_INVALID_STATE");
    if (product.reward_type == Kind::hero) {
        Require(!FindHeroOfFamily(context, *context.tables.Get<CharacterData>(product.reward_value)),
                "ERROR_CHARACTER_ALREADY_EXIST");
    }
}

/// A daily package that names no chip holds, on a day, those of a hero who changes every day.
S::ItemStruct DailyItem(Context& context, const ProductPriorityPackageData& package, DateTime day) {
    S::ItemStruct item{package.reward_type, package.reward_value, package.reward_amount};
    if (item.item_type == Kind::chip && item.item_value.empty()) {
        const auto chips = context.tables.All<ChipData>();
        item.item_value = chips.at(((day - DateTime()).Days() + package.priority) % chips.size())->id;
    }
    return item;
}

/// The day whose daily packages a purchase holds: those that the shop showed last, today's when it showed none.
DateTime ShownDay(Context& context) {
    const DateTime shown = context.State<Purchases>().shownDay;
    return shown == DateTime() || shown > context.now ? context.now.Date() : shown;
}

Json GetShopInfo(Context& context) {
    context.State<Purchases>().shownDay = context.now.Date();
    Json packs = Json::Array();
    for (const auto& package : context.tables.All<ProductPriorityPackageData>()) {
        const S::ItemStruct item = DailyItem(context, *package, context.now.Date());
        packs.Add(ToJson(S::DailyPackageStruct{package->key, package->priority, EnumName(item.item_type),
                                               item.item_value, item.item_amount}));
    }
    return Json::Object({{"daily_pack", packs}});
}

/// What a product holds, with the daily packages of that day.
std::vector<S::ItemStruct> ContentsOf(Context& context, const ShopData& product, DateTime day) {
    std::vector<S::ItemStruct> items;
    if (const auto daily = context.tables.Find<ProductPriorityPackageData>(product.key)) {
        items.push_back(DailyItem(context, *daily, day));
    }
    const auto isPart = [&](const ProductPackageData& part) { return part.key == product.key; };
    for (const auto& part : context.tables.Where<ProductPackageData>(isPart)) {
        items.push_back({part->reward_type, part->reward_value, part->reward_amount});
    }
    if (product.reward_amount > 0) {
        items.push_back({product.reward_type, product.reward_value, product.reward_amount});
    }
    return items;
}

void MailOneDay(Context& context, const PeriodPackageData& package) {
    SendMail(context, "mail_shop_period", {package.reward_type, package.reward_value, package.reward_amount});
}

/// A period package pays on each day on which its owner plays, so none of its days is lost.
void PayPeriodPackages(Context& context) {
    auto& owedDays = context.State<Purchases>().owedDays;
    for (const auto& package : context.tables.All<PeriodPackageData>()) {
        if (const auto day = std::ranges::find(owedDays, package->key); day != owedDays.end()) {
            owedDays.erase(day);
            MailOneDay(context, *package);
        }
    }
}

/// Hands over what a purchase holds, which its limit has already counted. Returns what the client gets at once; the
/// rest goes to the mailbox.
Drops HandOver(Context& context, const ShopData& product, const std::vector<S::ItemStruct>& contents) {
    Drops drops;
    for (const S::ItemStruct& item : contents) {
        if (product.prize == "MAIL") {
            SendMail(context, product.name_text_id, item);
        } else {
            drops += Grant(context, item.item_type, item.item_value, item.item_amount);
        }
    }
    if (const auto period = context.tables.Find<PeriodPackageData>(product.key); period && period->period_count > 0) {
        MailOneDay(context, *period);
        auto& owedDays = context.State<Purchases>().owedDays;
        owedDays.insert(owedDays.end(), period->period_count - 1, product.key);
    }
    Grant(context, "mileage", product.mileage);
    AddGoal(context, E::GoalType::BUY_PRODUCT, product.key);
    Hooks::productBought(context, product);
    return drops;
}

Json AnswerPurchase(Context& context, const Drops& drops) {
    Json account = context.AccountInfo().Set("player_event_info_list", PassRecords(context));
    if (const auto jumps = context.rows.Find<PlayerJumpTicketData>(context.pid)) {
        account["jump"] = ToJson(jumps);
    }
    context.beside["player_account_info"] = account;
    return Json::Object(
        {{"success_purchase", true}, {"item_list", ToJson(drops)}, {"player_shop_limit", GetPurchaseCounts(context)}});
}

Json BuyProduct(Context& context, const Params& prms) {
    const auto product = Require(context.tables.Find<ShopData>(prms.Text("item_id")), "ERROR_SHOP_NO_PRODUCT");
    RequireOnSale(context, *product);
    PayCost(context, *product);
    RecordPurchase(context, *product);
    return AnswerPurchase(context, HandOver(context, *product, ContentsOf(context, *product, ShownDay(context))));
}

/// All that waits, the oldest first. What was held before its contents were kept is bought now; of such a product that
/// the shop no longer sells nothing tells what it held.
std::vector<HeldPurchase> TakeWaiting(Context& context) {
    Purchases& purchases = context.State<Purchases>();
    std::vector<HeldPurchase> waiting;
    for (const std::string& key : std::exchange(purchases.held, {})) {
        if (const auto product = context.tables.Find<ShopData>(key)) {
            RecordPurchase(context, *product);
            waiting.push_back({key, ContentsOf(context, *product, context.now.Date())});
        }
    }
    std::ranges::move(std::exchange(purchases.waiting, {}), std::back_inserter(waiting));
    return waiting;
}

/// The paid track of a pass that is over can no longer be opened.
bool IsEndedPass(Context& context, const S::ItemStruct& item) {
    return item.item_type == Kind::pass_item && !IsPassOpen(context, item.item_value);
}

/// What of a purchase is handed over as it is. The paid track of a pass that has ended since is paid by its own rule,
/// so that it keeps nothing else from the player.
std::vector<S::ItemStruct> PayEndedPasses(Context& context, const std::vector<S::ItemStruct>& contents) {
    std::vector<S::ItemStruct> rest;
    for (const S::ItemStruct& item : contents) {
        if (IsEndedPass(context, item)) {
            PayEndedPaidTrack(context, item.item_value);
        } else {
            rest.push_back(item);
        }
    }
    return rest;
}

/// Whether a collection would hand anything over. A bare key in `held` whose product the shop no longer sells holds
/// nothing: nothing tells what it held, and the player is not told of a purchase that brings nothing.
bool IsAnythingHeld(Context& context) {
    const Purchases& purchases = context.State<Purchases>();
    const auto isSold = [&](const std::string& key) { return static_cast<bool>(context.tables.Find<ShopData>(key)); };
    return !purchases.waiting.empty() || std::ranges::any_of(purchases.held, isSold);
}

/// One product that can no longer be handed over holds back nothing else.
Json ReceivePaidProducts(Context& context) {
    if (!IsAnythingHeld(context)) {
        // The game asks whenever a product may be waiting, as the settings do on the player's word, and takes this as
        // its answer.
        RefuseAsExpected("ERROR_SHOP_NOT_EXIST_IAP_PRODUCT");
    }
    Drops drops;
    Json keys = Json::Array();
    Json orders = Json::Array();
    for (const HeldPurchase& purchase : TakeWaiting(context)) {
        const auto product = context.tables.Find<ShopData>(purchase.key);
        if (!product) {
            // The shop no longer sells it, but what it held was paid for.
            for (const S::ItemStruct& item : PayEndedPasses(context, purchase.contents)) {
                SendMail(context, "mail_shop_held", item);
            }
            continue;
        }
        drops += HandOver(context, *product, PayEndedPasses(context, purchase.contents));
        keys.Add(purchase.key);
        orders.Add(Json::Object({{"product_id", product->iap_market_id}, {"order_id", purchase.key}, {"tp", 0}}));
    }
    return AnswerPurchase(context, drops).Set("item_id_list", keys).Set("iap_info_list", orders);
}

/// The lasting rights of an account, which reach the client in its account row.
Drops GrantRight(Context& context, const std::string& right, const BigInteger&) {
    Require(right == "ad_remove" || right == "infinity_buff", "ERROR_SHOP_INVALID_PRODUCT");
    (right == "ad_remove" ? context.Info().ad_remove : context.Info().infinity_buff) = true;
    return {};
}

void TellOfHeldProducts(Context& context, Json&) {
    context.beside["res_data"]["exist_iap_item"] = IsAnythingHeld(context);
}

void StockSample(Context& context, const Sample& sample) {
    if (sample.kind == Sample::Kind::Late) {
        for (const char* key : kLateHeldProducts) {
            HoldPaidProduct(context, key);
        }
    }
}

const Feature kShop = Feature()
                          .Action("get_player_limit_product", GetPurchaseCounts)
                          .Action("get_player_shop_info", GetShopInfo)
                          .Action("buy_shop_product", BuyProduct)
                          .Action("receive_paid_product", ReceivePaidProducts)
                          .Grants(Kind::etc_item, GrantRight)
                          .On(Hooks::newDay, ResetLimits)
                          .On(Hooks::newDay, PayPeriodPackages)
                          .On(Hooks::login, TellOfHeldProducts)
                          .On(Hooks::sampleAccount, StockSample);

/// Keeps a paid product until its collection, and counts it toward its limit now.
void Hold(Context& context, const ShopData& product, std::vector<S::ItemStruct> contents) {
    RecordPurchase(context, product);
    context.State<Purchases>().waiting.push_back({product.key, std::move(contents)});
}

/// Holds the product that the store sells under its id, or refuses it as the shop would refuse the purchase. It refuses
/// before it changes anything: the refusal is kept as the order's verdict, with all else that the notice changed.
void HoldOrdered(Context& context, const std::string& storeProductId) {
    const auto isSoldUnderId = [&](const ShopData& row) {
        return row.cost_type == Kind::iap && !storeProductId.empty() && row.iap_market_id == storeProductId;
    };
    const auto product = Require(context.tables.FindIf<ShopData>(isSoldUnderId), "ERROR_SHOP_NO_PRODUCT");
    const Purchases& purchases = context.State<Purchases>();
    // A product in `waiting` is in its count already; a bare key in `held` is counted only at its collection.
    const auto uncountedKeys = std::ranges::count(purchases.held, product->key);
    Require(
        product->purchase_limit == kUnlimited || BuyCount(context, *product) + uncountedKeys < product->purchase_limit,
        "ERROR_SHOP_PRODUCT_LIMIT");
    Require(purchases.held.size() + purchases.waiting.size() < kMostWaiting, "ERROR_SHOP_PRODUCT_LIMIT");
    std::vector<S::ItemStruct> contents = ContentsOf(context, *product, ShownDay(context));
    Require(std::ranges::none_of(contents, [&](const S::ItemStruct& item) { return IsEndedPass(context, item); }),
            "ERROR_NO_EVENT");
    Hold(context, *product, std::move(contents));
}

}  // namespace

void HoldPaidProduct(Context& context, const std::string& productKey) {
    const auto product = context.tables.Get<ShopData>(productKey);
    Hold(context, *product, ContentsOf(context, *product, ShownDay(context)));
}

// What waits to be collected has been bought, and counts toward the limit: a pass held twice could never be handed
// over the second time.
std::string HoldStorePurchase(Context& context, const std::string& storeProductId, const std::string& orderId) {
    Require(!orderId.empty() && orderId.size() <= kLongestOrderId &&
            std::ranges::all_of(orderId, [](char letter) { return letter > ' ' && letter <= '~'; }));
    StoreOrder& order = context.Shared<StoreOrder>("store_order " + orderId);
    if (!order.pid.empty()) {
        Require(order.pid == context.pid && order.product_id == storeProductId);
        return order.refusal;
    }
    order = {context.pid, storeProductId};
    try {
        HoldOrdered(context, storeProductId);
    } catch (const Refusal& refusal) {
        order.refusal = refusal.what();
    }
    return order.refusal;
}

}  // namespace asteron::server
