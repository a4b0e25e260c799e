#include "battle/team/character_manager.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "server/local_server.h"
#include "server/shared/shop.h"
#include "tests/support/log_capture.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "tools/play/backend.h"

namespace asteron {
namespace {

class Purchases : public PlayedGame {
protected:
    Purchases() : PlayedGame("mid") { Play("login"); }

    void Hold(const std::string& productKey) {
        player.GetBackend().Server().Edit(PlayerInfo()->pid,
                                          [&](server::Context& context) { HoldPaidProduct(context, productKey); });
    }

    static void DrainTeam() {
        PlayerInfo()->potion_heal = 0;
        CharacterManager::instance->SetCharacterTotalCurHp(0);
    }

    static bool IsTeamAlive() { return CharacterManager::instance->CharacterTotalCurHp() > 0; }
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

TEST_F(Purchases, ACollectedPassOpensItsPaidTrack) {
    Hold("BUY_PASS_STAGE_3");
    Play(R"(tap PassButton
tap ShopPassPopup/"스테이지"
tap PASS_STAGE_3
tap BuyPass
wait-for "구매 성공!"
expect-not BuyPass)");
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

}  // namespace
}  // namespace asteron
