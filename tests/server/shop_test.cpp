#include "server/shared/shop.h"

#include <atomic>
#include <thread>

#include "core/schema/rows/heroes.h"
#include "core/schema/rows/quests.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

class ServerShop : public testing::Test {
protected:
    ServerShop() {
        player.Edit([](Context& context) { Grant(context, "dia", 1'000'000); });
    }

    std::string Buy(const std::string& key) { return player.Refusal("buy_shop_product", {{"item_id", key}}); }

    Json Claim(const std::string& pass) {
        return player.Call("recieve_pass_reward_all",
                           {{"event_id", pass}, {"pass_type", "NORMAL"}})["player_event_info"];
    }

    void Kill(int count) {
        player.Edit([&](Context& context) { AddGoal(context, E::GoalType::KILL_ENEMY, "COUNT", count); });
    }

    HttpAnswer Notify(const std::string& pid, const std::string& token, const std::string& productId,
                      const std::string& orderId) {
        const std::string form = "pid=" + UrlEncode(pid) + "&token=" + UrlEncode(token) +
                                 "&product_id=" + UrlEncode(productId) + "&order_id=" + UrlEncode(orderId);
        return player.server->Handle("POST", LocalServer::kStoreNoticePath, form);
    }
    HttpAnswer Notify(const std::string& pid, const std::string& token, const std::string& productId) {
        return Notify(pid, token, productId, "order-" + std::to_string(++orders));
    }
    /// The store's notice of a new order of the player's.
    HttpAnswer Notify(const std::string& productId) { return Notify("player", "token of player", productId); }

    /// What the shop offers in a daily package now.
    Json DailyPackage(const std::string& key) {
        return Entry(player.Call("get_player_shop_info")["daily_pack"], "Key", key);
    }
    Json PurchaseCount(const std::string& key) {
        return Entry(player.Call("get_player_limit_product"), "item_id", key);
    }
    /// The element of a list whose `field` reads `value`; null without one.
    static Json Entry(const Json& list, std::string_view field, const std::string& value) {
        const auto found = std::ranges::find_if(list.Items(), [&](const Json& entry) { return entry[field] == value; });
        return found == list.Items().end() ? Json() : *found;
    }

    size_t Waiting() {
        return player.Read([](Context& context) { return context.State<Json>("shop")["waiting"].Size(); });
    }

    size_t Mails(std::string_view title) {
        return std::ranges::count_if(player.Rows<PlayerMailData>(),
                                     [&](const auto& mail) { return mail->mail_desc == title; });
    }

    TestPlayer player;
    int orders = 0;
};

TEST_F(ServerShop, RefusesWhatIsNotOnSale) {
    EXPECT_EQ(Buy("NOTHING"), "ERROR_SHOP_NO_PRODUCT");
    EXPECT_EQ(Buy("DIA_1"), "ERROR_SHOP_INVALID_COST_TYPE");
    EXPECT_EQ(Buy("GROWTH_EQUIP_2"), "ERROR_SHOP_INVALID_STATE");
    EXPECT_EQ(Buy("MILEAGE_DIA"), "ERROR_NOT_ENOUGH_RESOURCE");
    EXPECT_EQ(player.Refusal("receive_paid_product"), "ERROR_SHOP_NOT_EXIST_IAP_PRODUCT");
}

// The settings' redelivery asks with nothing held, and the game tells the player so itself: the terminal says nothing
// of it. A refusal that the game does not expect, of the same action too, still warns there.
TEST_F(ServerShop, ACollectionOfNothingIsNoWarningInTheTerminal) {
    Log::SetPrintedLevel(Log::Level::Warning);
    testing::internal::CaptureStderr();
    EXPECT_EQ(player.Refusal("receive_paid_product"), "ERROR_SHOP_NOT_EXIST_IAP_PRODUCT");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    EXPECT_EQ(Buy("NOTHING"), "ERROR_SHOP_NO_PRODUCT");
    // A login elsewhere has ended this session.
    const TestPlayer elsewhere(player.server, "player");
    EXPECT_EQ(player.Refusal("receive_paid_product"), "ERROR_SESSION_CHANGED_SID");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: [server] refused \"buy_shop_product\": ERROR_SHOP_NO_PRODUCT (1 time)\n"
              "warning: [server] refused \"receive_paid_product\": ERROR_SESSION_CHANGED_SID (1 time)\n");
}

// The store tells of a purchase on a path of its own. Only a notice for an account, with the token that the account is
// bound to, has the server hold a paid product, and then exactly that one.
TEST_F(ServerShop, TheStoresNoticeHoldsThePaidProductForTheAccountWhoseTokenItCarries) {
    const std::string product = "asteron.package_no_video";
    struct Refused {
        std::string pid, token, productId, code;
    };
    for (const Refused& notice : {Refused{"player", "token of other", product, "ERROR_GAMEPOT_AUTH_ERROR"},
                                  Refused{"player", "", product, "ERROR_GAMEPOT_AUTH_ERROR"},
                                  Refused{"other", "token of other", product, "ERROR_NO_PLAYER"},
                                  Refused{"rival-01", "", product, "ERROR_GAMEPOT_AUTH_ERROR"},
                                  Refused{"", "token of player", product, "ERROR_SESSION_NO_PID"},
                                  Refused{"player", "token of player", "asteron.nothing", "ERROR_SHOP_NO_PRODUCT"},
                                  Refused{"player", "token of player", "", "ERROR_SHOP_NO_PRODUCT"}}) {
        SCOPED_TRACE(notice.pid + " " + notice.token + " " + notice.productId);
        const HttpAnswer answer = Notify(notice.pid, notice.token, notice.productId);
        EXPECT_EQ(answer.status, HttpAnswer::kBadRequest);
        EXPECT_EQ(answer.body, notice.code);
    }
    EXPECT_EQ(player.Refusal("receive_paid_product"), "ERROR_SHOP_NOT_EXIST_IAP_PRODUCT");

    EXPECT_EQ(Notify("player", "token of player", product).status, HttpAnswer::kOk);
    EXPECT_TRUE(player.Login()["res_data"]["exist_iap_item"].AsBool());
    EXPECT_EQ(player.Call("receive_paid_product")["item_id_list"], Json::Array({"PACKAGE_NO_VIDEO"}));
    EXPECT_TRUE(player.Info().ad_remove);

    // A limit counts what waits to be collected, and starts over with its period.
    EXPECT_EQ(Notify("player", "token of player", product).body, "ERROR_SHOP_PRODUCT_LIMIT");
    const std::string daily = "asteron.day_chip_large";
    EXPECT_EQ(Notify("player", "token of player", daily).status, HttpAnswer::kOk);
    EXPECT_EQ(Notify("player", "token of player", daily).body, "ERROR_SHOP_PRODUCT_LIMIT");
    player.Call("receive_paid_product");
    EXPECT_EQ(Notify("player", "token of player", daily).body, "ERROR_SHOP_PRODUCT_LIMIT");
    Clock::Advance(TimeSpan::FromDays(1).TotalSeconds());
    EXPECT_EQ(Notify("player", "token of player", daily).status, HttpAnswer::kOk);
}

// A limit above one counts each purchase once, whether it waits or has been collected, and a bare key of a save
// written before orders kept their contents once too.
TEST_F(ServerShop, APurchaseThatWaitsCountsOnceTowardALimitOfTwo) {
    const std::string weekly = "asteron.week_dia";
    EXPECT_EQ(Notify(weekly).status, HttpAnswer::kOk);
    EXPECT_EQ(Notify(weekly).status, HttpAnswer::kOk);
    EXPECT_EQ(Notify(weekly).body, "ERROR_SHOP_PRODUCT_LIMIT");
    EXPECT_EQ(player.Call("receive_paid_product")["item_id_list"], Json::Array({"WEEK_DIA", "WEEK_DIA"}));
    EXPECT_EQ(Notify(weekly).body, "ERROR_SHOP_PRODUCT_LIMIT");

    Clock::Advance(TimeSpan::FromDays(7).TotalSeconds());
    player.Edit([](Context& context) { context.State<Json>("shop")["held"] = Json::Array({"WEEK_DIA"}); });
    EXPECT_EQ(Notify(weekly).status, HttpAnswer::kOk);
    EXPECT_EQ(Notify(weekly).body, "ERROR_SHOP_PRODUCT_LIMIT");
    EXPECT_EQ(player.Call("receive_paid_product")["item_id_list"], Json::Array({"WEEK_DIA", "WEEK_DIA"}));
}

// A deleted account can no more be paid for than logged into: nothing held for it could ever be collected.
TEST_F(ServerShop, TheStoresNoticeForADeletedAccountIsRefusedAsItsLoginIs) {
    player.Call("escape");
    Clock::Advance(TimeSpan::FromDays(6).TotalSeconds());
    EXPECT_EQ(Notify("asteron.dia_1").status, HttpAnswer::kOk);
    Clock::Advance(TimeSpan::FromDays(1).TotalSeconds());
    EXPECT_EQ(player.Login()["error_code"].AsString(), "SUCCESS_PLAYER_DELETE");
    const HttpAnswer refused = Notify("asteron.dia_1");
    EXPECT_EQ(refused.status, HttpAnswer::kBadRequest);
    EXPECT_EQ(refused.body, "SUCCESS_PLAYER_DELETE");
    EXPECT_EQ(Waiting(), 1u);
}

// A product is bought when the store takes the payment: what the shop offered at that moment is what arrives, and its
// limit counts it in that day, also while it waits. Collected after midnight, the day's chips are still that day's.
TEST_F(ServerShop, AHeldProductIsWhatTheShopOfferedWhenTheStoreTookThePayment) {
    Clock::SetVirtual({2025, 3, 12, 23, 59});
    const Json offered = DailyPackage("DAY_CHIP_LARGE");
    ASSERT_EQ(Notify("asteron.day_chip_large").status, HttpAnswer::kOk);
    EXPECT_EQ(PurchaseCount("DAY_CHIP_LARGE")["buy_count"].AsInt(), 1);
    EXPECT_EQ(PurchaseCount("DAY_CHIP_LARGE")["buy_datetime"].AsString(), "2025-03-12 23:59:00");

    Clock::SetVirtual({2025, 3, 13, 0, 10});
    ASSERT_NE(DailyPackage("DAY_CHIP_LARGE")["reward_value"], offered["reward_value"]);
    EXPECT_TRUE(PurchaseCount("DAY_CHIP_LARGE").IsNull());
    const Json delivered = player.Call("receive_paid_product")["item_list"];
    const auto isOffered = [&](const Json& item) { return item["reward_value"] == offered["reward_value"]; };
    EXPECT_EQ(std::ranges::count_if(delivered.Items(), isOffered), 1) << delivered.Dump();
    EXPECT_TRUE(PurchaseCount("DAY_CHIP_LARGE").IsNull());
    EXPECT_EQ(Notify("asteron.day_chip_large").status, HttpAnswer::kOk);
}

// A shop left open across midnight still shows the day before's packages: bought from it, in the store or for dia,
// they hold what it showed. The next visit shows the new day's, and a purchase holds those.
TEST_F(ServerShop, ADailyPackageHoldsWhatTheShopShowedThoughTheDayHasTurned) {
    Clock::SetVirtual({2025, 3, 12, 23, 59, 45});
    const Json shown = DailyPackage("DAY_CHIP_LARGE");
    const Json shownForDia = DailyPackage("DAY_CHIP");
    Clock::SetVirtual({2025, 3, 13, 0, 0, 10});
    ASSERT_EQ(Notify("asteron.day_chip_large").status, HttpAnswer::kOk);
    const auto chips = [&](const Json& entry) {
        const auto chip = player.Rows<PlayerChipData>();
        const auto found = std::ranges::find(chip, entry["reward_value"].AsString(), &PlayerChipData::chip_id);
        return found == chip.end() ? 0 : (*found)->count;
    };
    const int before = chips(shown);
    player.Call("receive_paid_product");
    EXPECT_EQ(chips(shown), before + shown["reward_amount"].AsInt());
    const int beforeForDia = chips(shownForDia);
    EXPECT_EQ(Buy("DAY_CHIP"), "");
    EXPECT_EQ(chips(shownForDia), beforeForDia + shownForDia["reward_amount"].AsInt());

    const Json today = DailyPackage("DAY_CHIP");
    ASSERT_NE(today["reward_value"], shownForDia["reward_value"]);
    const int beforeToday = chips(today);
    EXPECT_EQ(Buy("DAY_CHIP"), "");
    EXPECT_EQ(chips(today), beforeToday + today["reward_amount"].AsInt());
}

// Without a visit on record, or with one on a later day than now, as after the clock was set back, a purchase in the
// store or for dia holds the day's own chips, those that the shop shows when it opens then.
TEST_F(ServerShop, ADailyPackageHoldsTodaysChipsWithoutAVisitOfAnEarlierDay) {
    const auto holdsShown = [&](const Json& items, const std::string& key) {
        const Json shown = DailyPackage(key);
        const auto isShown = [&](const Json& item) { return item["reward_value"] == shown["reward_value"]; };
        EXPECT_EQ(std::ranges::count_if(items.Items(), isShown), 1) << items.Dump() << " " << shown.Dump();
    };
    Clock::SetVirtual({2025, 3, 13, 10, 0});
    ASSERT_EQ(Notify("asteron.day_chip_large").status, HttpAnswer::kOk);
    {
        SCOPED_TRACE("no visit");
        holdsShown(player.Call("receive_paid_product")["item_list"], "DAY_CHIP_LARGE");
    }

    SCOPED_TRACE("a visit on a later day");
    Clock::SetVirtual({2025, 3, 15, 10, 0});
    DailyPackage("DAY_CHIP");
    Clock::SetVirtual({2025, 3, 14, 10, 0});
    holdsShown(player.Call("buy_shop_product", {{"item_id", "DAY_CHIP"}})["item_list"], "DAY_CHIP");
}

// A save file written before a held order kept its contents keeps only the keys of what waits; those are collected as
// the shop offers them then, and counted then.
TEST_F(ServerShop, KeysHeldBeforeOrdersKeptTheirContentsAreStillCollected) {
    player.Edit([](Context& context) {
        context.State<Json>("shop") = Json::Parse(R"({"held": ["DIA_2", "PACKAGE_NO_VIDEO"], "owedDays": []})");
    });
    EXPECT_TRUE(player.Login()["res_data"]["exist_iap_item"].AsBool());
    EXPECT_EQ(Notify("asteron.package_no_video").body, "ERROR_SHOP_PRODUCT_LIMIT");
    const BigInteger dia = player.Info().dia;
    EXPECT_EQ(player.Call("receive_paid_product")["item_id_list"], Json::Array({"DIA_2", "PACKAGE_NO_VIDEO"}));
    EXPECT_EQ(player.Info().dia, dia + 5500);
    EXPECT_TRUE(player.Info().ad_remove);
    EXPECT_EQ(PurchaseCount("PACKAGE_NO_VIDEO")["buy_count"].AsInt(), 1);
    EXPECT_FALSE(player.Login()["res_data"]["exist_iap_item"].AsBool());
}

// A notice whose answer was lost can be sent again: the order is held once, and the repeat is answered as the first
// notice was, even at a limit that the first one reached.
TEST_F(ServerShop, AnOrderIsHeldOnceHoweverOftenTheStoreTellsOfIt) {
    const auto notify = [&](const std::string& productId, const std::string& orderId) {
        return Notify("player", "token of player", productId, orderId);
    };
    EXPECT_EQ(notify("asteron.dia_1", "order-a").status, HttpAnswer::kOk);
    EXPECT_EQ(notify("asteron.dia_1", "order-a").status, HttpAnswer::kOk);
    EXPECT_EQ(notify("asteron.package_no_video", "order-b").status, HttpAnswer::kOk);
    EXPECT_EQ(notify("asteron.package_no_video", "order-b").status, HttpAnswer::kOk);
    EXPECT_EQ(notify("asteron.package_no_video", "order-c").body, "ERROR_SHOP_PRODUCT_LIMIT");
    EXPECT_EQ(player.Call("receive_paid_product")["item_id_list"], Json::Array({"DIA_1", "PACKAGE_NO_VIDEO"}));
    EXPECT_EQ(notify("asteron.dia_1", "order-a").status, HttpAnswer::kOk);
    EXPECT_EQ(player.Refusal("receive_paid_product"), "ERROR_SHOP_NOT_EXIST_IAP_PRODUCT");

    // The order id is kept, so it is bounded as any text that the server keeps.
    for (const std::string& orderId : {std::string(), std::string(65, 'x'), std::string("order d"),
                                       std::string("order-\xed\x95\x9c"), std::string("order-\n")}) {
        SCOPED_TRACE(orderId);
        const HttpAnswer answer = notify("asteron.dia_1", orderId);
        EXPECT_EQ(answer.status, HttpAnswer::kBadRequest);
        EXPECT_EQ(answer.body, "ERROR_INVALID_API");
    }
    EXPECT_EQ(notify("asteron.dia_1", std::string(64, 'x')).status, HttpAnswer::kOk);
    EXPECT_EQ(Waiting(), 1u);

    // An order is the store's and names one account and one product: told with others, it was never the store's.
    TestPlayer other(player.server, "other");
    for (const auto& [pid, productId] : {std::pair{"player", "asteron.dia_2"}, std::pair{"other", "asteron.dia_1"}}) {
        SCOPED_TRACE(pid);
        const HttpAnswer answer = Notify(pid, "token of " + std::string(pid), productId, "order-a");
        EXPECT_EQ(answer.status, HttpAnswer::kBadRequest);
        EXPECT_EQ(answer.body, "ERROR_INVALID_API");
    }
    EXPECT_EQ(Waiting(), 1u);
    EXPECT_EQ(other.Refusal("receive_paid_product"), "ERROR_SHOP_NOT_EXIST_IAP_PRODUCT");
}

// An order is judged once, whatever its verdict. One refused at a day's limit stays refused when it is told again after
// midnight, where the limit has started over: the store has called that payment failed, and a purchase would count in
// a day in which nothing was paid. A notice that does not carry the account's token says nothing of the order.
TEST_F(ServerShop, ARefusedOrderStaysRefusedThoughItsLimitHasStartedOver) {
    const auto notify = [&](const std::string& token, const std::string& productId, const std::string& orderId) {
        return Notify("player", token, productId, orderId);
    };
    const std::string daily = "asteron.day_chip_large";
    Clock::SetVirtual({2025, 3, 12, 23, 59});
    ASSERT_EQ(notify("token of player", daily, "order-a").status, HttpAnswer::kOk);
    EXPECT_EQ(notify("token of player", daily, "order-b").body, "ERROR_SHOP_PRODUCT_LIMIT");
    EXPECT_EQ(notify("token of player", "asteron.nothing", "order-c").body, "ERROR_SHOP_NO_PRODUCT");

    Clock::SetVirtual({2025, 3, 13, 0, 0, 10});
    EXPECT_EQ(notify("token of player", daily, "order-b").body, "ERROR_SHOP_PRODUCT_LIMIT");
    EXPECT_EQ(notify("token of player", "asteron.nothing", "order-c").body, "ERROR_SHOP_NO_PRODUCT");
    EXPECT_EQ(notify("token of player", "asteron.dia_1", "order-b").body, "ERROR_INVALID_API");
    EXPECT_EQ(notify("token of player", daily, "order-a").status, HttpAnswer::kOk);
    EXPECT_EQ(Waiting(), 1u);
    EXPECT_EQ(notify("token of player", daily, "order-d").status, HttpAnswer::kOk);
    EXPECT_EQ(Waiting(), 2u);

    EXPECT_EQ(notify("token of other", "asteron.dia_1", "order-e").body, "ERROR_GAMEPOT_AUTH_ERROR");
    EXPECT_EQ(notify("token of player", "asteron.dia_1", "order-e").status, HttpAnswer::kOk);
    EXPECT_EQ(Waiting(), 3u);
}

// A store may tell of an order again while its first notice is still on its way and the game collects: each order
// arrives once all the same.
TEST_F(ServerShop, AnOrderToldManyTimesAtOnceWhileTheGameCollectsArrivesOnce) {
    constexpr int kOrders = 10;
    constexpr int kStores = 20;
    const BigInteger dia = player.Info().dia;
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> stores;
        for (int store = 0; store < kStores; ++store) {
            stores.emplace_back([&] {
                for (int order = 0; order < kOrders; ++order) {
                    if (Notify("player", "token of player", "asteron.dia_1", fmt::format("order-{}", order)).status !=
                        HttpAnswer::kOk) {
                        ++refused;
                    }
                }
            });
        }
        while (Waiting() == 0 && refused < kStores * kOrders) {
            std::this_thread::yield();
        }
        for (int collection = 0; collection < kOrders; ++collection) {
            player.Send("receive_paid_product");
        }
    }
    player.Send("receive_paid_product");
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(player.Info().dia, dia + kOrders * 1000);
}

// A player collects what they pay for at once: no more than a hundred purchases wait for one account, and the store
// takes no payment beyond them until the player collects.
TEST_F(ServerShop, NoMoreThanAHundredPurchasesWaitForOneAccount) {
    for (int order = 0; order < 100; ++order) {
        ASSERT_EQ(Notify("asteron.dia_1").status, HttpAnswer::kOk);
    }
    EXPECT_EQ(Notify("asteron.dia_1").body, "ERROR_SHOP_PRODUCT_LIMIT");
    player.Call("receive_paid_product");
    EXPECT_EQ(Notify("asteron.dia_1").status, HttpAnswer::kOk);
}

// A product that the shop no longer sells holds back nothing that waits beside it, and what it held arrives by mail.
// Of a bare key of a save written before orders kept their contents, nothing tells what it held: it holds nothing,
// and nothing tells the player of a purchase.
TEST_F(ServerShop, AHeldProductThatTheShopNoLongerSellsHoldsBackNothing) {
    player.Edit([](Context& context) {
        context.State<Json>("shop") = Json::Parse(R"({"held": ["GONE_BEFORE", "DIA_2"], "owedDays": [],
            "waiting": [{"key": "GONE", "contents": [{"item_type": "currency", "item_value": "dia", "item_amount": "700"}]}]})");
    });
    ASSERT_EQ(Notify("asteron.dia_1").status, HttpAnswer::kOk);
    const BigInteger dia = player.Info().dia;
    EXPECT_EQ(player.Call("receive_paid_product")["item_id_list"], Json::Array({"DIA_2", "DIA_1"}));
    EXPECT_EQ(player.Info().dia, dia + 6500);
    const auto mails = player.Rows<PlayerMailData>();
    const auto held = std::ranges::find(mails, "mail_shop_held", [](const auto& mail) { return mail->mail_desc; });
    ASSERT_NE(held, mails.end());
    EXPECT_EQ((*held)->item_amount, 700);
    EXPECT_FALSE(player.Login()["res_data"]["exist_iap_item"].AsBool());

    player.Edit([](Context& context) { context.State<Json>("shop") = Json::Parse(R"({"held": ["GONE_BEFORE"]})"); });
    EXPECT_FALSE(player.Login()["res_data"]["exist_iap_item"].AsBool());
    EXPECT_EQ(player.Refusal("receive_paid_product"), "ERROR_SHOP_NOT_EXIST_IAP_PRODUCT");
}

// A pass that ends while its paid track waits to be collected holds back nothing that waits beside it. The track pays
// what it would have paid at once, the paid rewards of the steps reached, by mail; a pass that has ended sells nothing.
TEST_F(ServerShop, APassThatEndsWhileItsPaidTrackWaitsHoldsBackNothing) {
    Clock::SetVirtual({2099, 12, 31, 22, 59});
    player.Login();
    player.Edit([](Context& context) {
        for (const char* stage : {"100195", "100215"}) {
            AddGoal(context, E::GoalType::STAGE_CLEAR, stage);
        }
    });
    ASSERT_EQ(Notify("asteron.buy_pass_stage_3").status, HttpAnswer::kOk);
    ASSERT_EQ(Notify("asteron.dia_1").status, HttpAnswer::kOk);

    Clock::SetVirtual({2099, 12, 31, 23, 10});
    const PlayerInfoData before = player.Info();
    EXPECT_EQ(player.Call("receive_paid_product")["item_id_list"], Json::Array({"BUY_PASS_STAGE_3", "DIA_1"}));
    EXPECT_EQ(player.Info().dia, before.dia + 1000);
    EXPECT_EQ(player.Info().mileage, before.mileage + 110);
    EXPECT_EQ(Mails("mail_pass_reward"), 2u);
    EXPECT_FALSE(player.Login()["res_data"]["exist_iap_item"].AsBool());

    TestPlayer other(player.server, "other");
    const HttpAnswer refused = Notify("other", "token of other", "asteron.buy_pass_stage_3");
    EXPECT_EQ(refused.status, HttpAnswer::kBadRequest);
    EXPECT_EQ(refused.body, "ERROR_NO_EVENT");
    EXPECT_EQ(other.Refusal("receive_paid_product"), "ERROR_SHOP_NOT_EXIST_IAP_PRODUCT");
}

TEST_F(ServerShop, EachLimitEndsWithItsOwnPeriod) {
    const auto buyOut = [&](const std::string& key) {
        int bought = 0;
        while (bought < 10 && Buy(key).empty()) {
            ++bought;
        }
        return bought;
    };
    const auto buyAll = [&] {
        return std::vector{buyOut("FREE_DIA"), buyOut("WEEK_LAB"), buyOut("MONTH_TAILOR"), buyOut("PACKAGE_BUFF")};
    };
    EXPECT_EQ(buyAll(), (std::vector{1, 3, 3, 1}));
    EXPECT_TRUE(player.Info().infinity_buff);
    Clock::SetVirtual({2025, 3, 16, 23, 59});
    EXPECT_EQ(buyAll(), (std::vector{1, 0, 0, 0}));
    Clock::SetVirtual({2025, 3, 17});
    EXPECT_EQ(buyAll(), (std::vector{1, 3, 0, 0}));
    Clock::SetVirtual({2025, 4, 1});
    EXPECT_EQ(buyAll(), (std::vector{1, 3, 3, 0}));
}

TEST_F(ServerShop, ANewPlayerCanBuyEveryHeroOnce) {
    const DataStore& tables = player.server->Tables();
    for (const auto& product : tables.Where<ShopData>([](const auto& row) { return row.category == "CHARACTER"; })) {
        EXPECT_EQ(Buy(product->key), "");
        EXPECT_EQ(Buy(product->key), "ERROR_CHARACTER_ALREADY_EXIST");
    }
    EXPECT_EQ(player.Rows<PlayerCharacterData>().size(),
              tables.Where<CharacterData>([](const auto& hero) { return hero.grade == 1; }).size());
}

TEST_F(ServerShop, APeriodPackagePaysOnceOnEachOfItsDays) {
    player.AddTableRow(PeriodPackageData{"MONTH_DIA", 2, E::ItemType::currency, "dia", 5});
    player.Edit([](Context& context) { HoldPaidProduct(context, "MONTH_DIA"); });
    EXPECT_TRUE(player.Login()["res_data"]["exist_iap_item"].AsBool());
    player.Call("receive_paid_product");
    for (const size_t mails : {1, 2, 2}) {
        EXPECT_FALSE(player.Login()["res_data"]["exist_iap_item"].AsBool());
        EXPECT_EQ(Mails("mail_shop_period"), mails);
        Clock::Advance(TimeSpan::FromDays(1).TotalSeconds());
    }
}

TEST_F(ServerShop, APassPaysEachTrackOnce) {
    Kill(10);
    EXPECT_TRUE(Claim("PASS_DAILY")["paid_reward_list"].IsEmpty());
    Claim("PASS_DAILY");
    EXPECT_EQ(Mails("mail_pass_reward"), 1u);
    EXPECT_EQ(Buy("BUY_PASS_DAILY"), "");
    EXPECT_EQ(Claim("PASS_DAILY")["paid_reward_list"].Size(), 1u);
    EXPECT_EQ(Mails("mail_pass_reward"), 2u);
}

TEST_F(ServerShop, ADailyPassPaysWhatIsLeftBeforeItStartsOver) {
    Kill(12);
    Clock::Advance(TimeSpan::FromDays(1).TotalSeconds());
    EXPECT_TRUE(Claim("PASS_DAILY")["is_refresh"].AsBool());
    EXPECT_EQ(Mails("mail_pass_reward"), 1u);
    const Json restarted = Claim("PASS_DAILY");
    EXPECT_FALSE(restarted["is_refresh"].AsBool());
    EXPECT_TRUE(restarted["reward_list"].IsEmpty());
    EXPECT_EQ(restarted["condition_info"]["PASS_DAILY_01"]["goal_amount"].AsInt(), 22);
}

TEST_F(ServerShop, TheNewUserPassEndsAfterItsDays) {
    Clock::Advance(TimeSpan::FromDays(13).TotalSeconds());
    Claim("PASS_NEWUSER");
    Clock::Advance(TimeSpan::FromDays(1).TotalSeconds());
    EXPECT_EQ(Buy("BUY_PASS_NEWUSER"), "ERROR_NO_EVENT");
}

}  // namespace
}  // namespace asteron::server
