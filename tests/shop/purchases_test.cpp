#include "app/game/game_manager.h"
#include "battle/team/character_manager.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "platform/store/store.h"
#include "server/context.h"
#include "server/local_server.h"
#include "shop/catalogue/data_manager.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "shop/popups/purchase_popups.h"
#include "tests/support/log_capture.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "tools/play/backend.h"
#include "ui/widgets/item_icon_ui.h"

namespace asteron {
namespace {

class Purchases : public PlayedGame {
protected:
    Purchases() : PlayedGame("mid") { Play("login"); }

    static void DrainTeam() {
        PlayerInfo()->potion_heal = 0;
        CharacterManager::instance->SetCharacterTotalCurHp(0);
    }

    static bool IsTeamAlive() { return CharacterManager::instance->CharacterTotalCurHp() > 0; }

    /// The keys of the paid products that the server holds for the player.
    Json HeldOnServer() {
        Json keys = Json::Array();
        player.GetBackend().Server().Edit(PlayerInfo()->pid, [&](server::Context& context) {
            for (const Json& purchase : context.State<Json>("shop")["waiting"].Items()) {
                keys.Add(purchase["key"]);
            }
        });
        return keys;
    }
};

TEST_F(Purchases, ThePotionAdvertRevivesAFallenTeam) {
    DrainTeam();
    Play("sync\ntap PotionButton\ntap POTION_AD/\"무료\"\nwait-for AdVideo\nexpect-field potion_heal == 0");
    EXPECT_FALSE(IsTeamAlive());
    Play("wait-gone IngamePotionShopPopup 20\nexpect-field potion_heal == 10");
    EXPECT_TRUE(IsTeamAlive());
    Play("expect-fighting");
}

TEST_F(Purchases, ADeclinedPotionIsNotAnnouncedAndRevivesNobody) {
    const ReplacedAction declined("buy_shop_product",
                                  [](auto&, auto&) { return Json::Object({{"success_purchase", false}}); });
    DrainTeam();
    Play("tap PotionButton\ntap POTION_1/Buy\nwait-for \"구매 실패\"");
    EXPECT_FALSE(IsTeamAlive());
}

TEST_F(Purchases, APassBoughtInTheStoreOpensItsPaidTrack) {
    Play(R"(tap PassButton
tap ShopPassPopup/"스테이지"
tap PASS_STAGE_3
tap BuyPass
wait-for "구매 성공!"
expect-not BuyPass)");
}

// Every product that the shop prices in the store is sold there, and the store's word has the server hold exactly it;
// without a connection the store says that it failed, and nothing is held.
TEST_F(Purchases, TheStoreSellsEveryPaidProductByTellingTheServer) {
    const auto buy = [&](const std::string& productId) {
        std::optional<bool> isPurchased;
        Store::Instance().Purchase(productId, [&](bool done) { isPurchased = done; });
        Play("wait 0.5");
        return isPurchased;
    };
    Json bought = Json::Array();
    for (const auto& product :
         RowsWhere<ShopData>([](const ShopData& row) { return row.cost_type == E::ItemType::iap; })) {
        EXPECT_EQ(buy(product->iap_market_id), true) << product->key;
        bought.Add(product->key);
    }
    EXPECT_GE(bought.Size(), 10u);
    EXPECT_EQ(HeldOnServer(), bought);

    Play("net down");
    EXPECT_EQ(buy(GetRow<ShopData>("DIA_1")->iap_market_id), false);
    Play("expect \"결제를 완료하지 못했습니다\"\nnet ok");
    EXPECT_EQ(HeldOnServer(), bought);
}

// From the store's word on, the settings know that a paid product waits, until a collection takes it.
TEST_F(Purchases, APaidProductWaitsInTheSettingsUntilItIsCollected) {
    Play("tap ShopButton\nwait-for FREE_DIA/Buy\ntap DIA_1/Buy\ntap ShopIAPPurchasePopup/Buy\nnet down\nwait 1");
    EXPECT_TRUE(GameManager::isExistIapItem);
    Play("net ok\nwait-for \"구매 성공!\" 20");
    EXPECT_FALSE(GameManager::isExistIapItem);
}

// A collection that reached the server before the store took the next payment cannot have brought that one: when it
// ends, the settings still say that something waits, until a collection sent after the payment ends.
TEST_F(Purchases, ACollectionSentBeforeTheLatestPaymentLeavesTheSettingsMarked) {
    Play("tap ShopButton\nwait-for FREE_DIA/Buy\ntap DIA_1/Buy\ntap ShopIAPPurchasePopup/Buy");
    ASSERT_TRUE(player.RunUntil([] { return GameManager::isExistIapItem; }, 20));
    Play("net slow");
    ASSERT_TRUE(player.RunUntil([&] { return HeldOnServer().Size() == 0; }, 20));
    // The store's notice goes its own way, and reaches the server after the collection that the loading hides.
    Play("net ok");
    GamePotPurchaseManager::PurchaseIAP(*GetRow<ShopData>("DIA_1"));
    Play("wait 0.5\nnet down");
    ASSERT_EQ(HeldOnServer(), Json::Array({"DIA_1"}));
    Play("wait-for \"구매 성공!\" 20");
    EXPECT_TRUE(GameManager::isExistIapItem);
    Play("wait 10");
    EXPECT_TRUE(GameManager::isExistIapItem);
}

TEST_F(Purchases, TheOrderReportSkipsUnknownProductsAndUntrackedKinds) {
    const ReplacedAction delivery("receive_paid_product", [](auto&, auto&) {
        return Json::Parse(R"({"success_purchase": true, "iap_info_list": [
            {"order_id": "DIA_1", "tp": 0}, {"order_id": "unknown", "tp": 0}, {"order_id": "DIA_2", "tp": 1}]})");
    });
    const LogCapture log;
    const std::string collect = "tap DIA_1/Buy\ntap ShopIAPPurchasePopup/Buy\nwait 1";
    Play("tap ShopButton\n" + collect + "\nsetting airbridge_tp_1_tracking 1\n" + collect);
    const auto price = [](const char* key) { return GetRow<ShopData>(key)->cost_amount; };
    EXPECT_EQ(log.Count("ordered 1 products for " + price("DIA_1").ToString()), 1);
    EXPECT_EQ(log.Count("ordered 2 products for " + (price("DIA_1") + price("DIA_2")).ToString()), 1);
}

// A hero whom the player has not met has no costume rows yet: the grade of the costume's name decides its lock.
TEST_F(Purchases, TheBaseCostumeOfAStrangerIsLockedByItsGrade) {
    Play(R"(tap ShopButton
wait-for FREE_DIA/Buy
tap ShopMainPopup/"코스튬"
wait 0.5
tap HeroToggleList/MattDion
wait-for MattDion_1/"향 1레벨에 해금"
expect MattDion_4/Buy)");
}

TEST_F(Purchases, TheShopOpensWithoutDailyPackages) {
    for (const Json& answer : {Json::Object(), Json()}) {
        SCOPED_TRACE(answer.Dump());
        const ReplacedAction bare("get_player_shop_info", [&](auto&, auto&) { return answer; });
        Play("tap ShopButton\nwait-for ShopMainPopup\nkey escape\nwait-gone ShopMainPopup");
    }
}

// Without its product the event pass offers no purchase, and its period is not even asked for.
TEST_F(Purchases, AnEventPassThatIsNotSoldHasNoBuyButton) {
    ClientStore().Remove<ShopData>("BUY_PASS_STAR");
    Play("tap PassEventButton\nwait-for \"별사탕 축제\"\nexpect-not BuyPass");
}

TEST_F(Purchases, TheCatalogueReadsADailyPackagesKindInAnyCase) {
    const auto catalogue = Shop::DataManager::Create();
    catalogue->Fill(Json::Parse(R"([{"Key": "DAY_CHIP_LARGE", "priority": 2, "reward_type": "Chip",
        "reward_value": "chip_a", "reward_amount": 30}])"),
                    Json::Array());
    const Shop::DailyPackage& entry = catalogue->dailyPackageDic.at("DAY_CHIP_LARGE").at(0);
    EXPECT_EQ(entry.reward_type, E::ItemType::chip);
    EXPECT_EQ(entry.reward_value, "chip_a");
    EXPECT_EQ(entry.reward_amount, 30);
    EXPECT_THROW(catalogue->Fill(Json::Parse(R"([{"Key": "DAY_CHIP_LARGE", "reward_type": "coupon"}])"), Json::Array()),
                 std::invalid_argument);
}

// A chip or card that the tables lack reads as the kind of item it is, but has no cell of its own; a package without
// chips shows its own picture.
TEST_F(Purchases, APackageOfUnknownItemsIsStillDescribed) {
    using E::ItemType;
    const auto catalogue = Shop::DataManager::Create();
    const auto show = [&](std::vector<Shop::DailyPackage> entries) {
        catalogue->dailyPackageDic["DAY_CHIP_LARGE"] = std::move(entries);
        const auto popup = ShopIAPPurchasePopup::Open();
        popup->dataManager = catalogue;
        popup->Init(std::make_shared<Shop::Product>("DAY_CHIP_LARGE"));
        return popup->node;
    };
    const Ref<Node> unknown = show({{"DAY_CHIP_LARGE", 1, ItemType::card, "card_nobody", 1},
                                    {"DAY_CHIP_LARGE", 2, ItemType::equip, "equip_nobody", 1},
                                    {"DAY_CHIP_LARGE", 3, ItemType::chip, "chip_nobody", 30},
                                    {"DAY_CHIP_LARGE", 4, ItemType::currency, "dia", 12500}});
    EXPECT_EQ(unknown->Find("label_ProductDesc")->GetComponent<Text>()->GetText(),
              "버프카드 1\n장비 1\n캐릭터 칩 30\n다이아 1만2500");
    // The dia entry, the product's own dia and its mileage: the three unknown entries hide their cells.
    std::vector<std::string> counts;
    for (const auto& cell : unknown->Find("go_Root")->GetComponentsInChildren<ItemIconUI>()) {
        if (cell->node->IsActiveSelf()) {
            counts.push_back(cell->label_ItemCount->GetText());
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1만2500", "1000", "30"}));

    const Ref<Node> chipless = show({{"DAY_CHIP_LARGE", 1, ItemType::currency, "dia", 100}});
    EXPECT_TRUE(chipless->Find("sprite_ProductIcon")->IsActiveSelf());

    // Boxes and costumes have no picture in the common atlas; each is drawn as it is everywhere else in the shop.
    const Ref<Node> boxes = show({{"DAY_CHIP_LARGE", 1, ItemType::randombox, "EGG_BOX_1", 1},
                                  {"DAY_CHIP_LARGE", 2, ItemType::costume, "RiZuru_1", 1}});
    const auto icons = boxes->Find("go_Root")->GetComponentsInChildren<ItemIconUI>();
    ASSERT_GE(icons.size(), 2u);
    for (const auto& icon : {icons[0], icons[1]}) {
        EXPECT_TRUE(icon->node->IsActiveSelf() && icon->sprite_ItemIcon->GetSprite());
    }
    Play("wait 0.1");
}

}  // namespace
}  // namespace asteron
