/*
 * Checks the odds tables and the draws made by purchase, by coupon and by marble exchange. Items
 * are granted directly, requests then go through the server, and the results are read back from
 * the account, the goals and the rows. Where chance would blur a result, the odds are replaced by
 * certain ones, so exact counts can be expected.
 */
#include <map>

#include "core/rules/gacha_rules.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

using Kind = E::ItemType;

void Give(TestPlayer& player, Kind kind, const std::string& value, int amount) {
    player.Edit([&](Context& context) { Grant(context, kind, value, amount); });
}

TEST(GachaOdds, AddUpAndNameOnlyItemsThatExist) {
    TestPlayer player;
    const DataStore& tables = player.server->Tables();
    // Holds table keys and equipment levels side by side. The size check below would notice a
    // missing table as well as a key that coincides with a level number.
    std::map<std::string, double> totals;
    for (const auto& line : tables.All<GachaProbData>()) {
        totals[line->key] += line->prob;
        const std::string& id = line->item_id;
        // Buff cards are accepted by their prefix alone; other ids must be found in one of the
        // four tables.
        EXPECT_TRUE(id.starts_with("gacha_buff_card_") || tables.Find<ChipData>(id) || tables.Find<RelicData>(id) ||
                    tables.Find<PetPieceData>(id) || tables.Find<PetMarbleData>(id))
            << id;
    }
    for (const auto& line : tables.All<EquipGachaProbData>()) {
        // Equipment odds are fractions of 1 and the others are percentages, so they are scaled to
        // share the total of 100.
        totals[std::to_string(line->level)] += line->prob * 100;
    }
    EXPECT_EQ(totals.size(), 3u + Gacha::kEquipOddsLevels);
    for (const auto& [name, total] : totals) {
        EXPECT_NEAR(total, 100, 0.001) << name;
    }
}

/// The first stage on which equipment can be drawn.
constexpr int kEquipmentDrawStage = 10;

TEST(EquipmentDraw, FollowsTheTableOfTheLevelThatEachDrawFindsAndPaysEachLevelOnce) {
    TestPlayer player;
    player.Reach(kEquipmentDrawStage);
    for (const auto& line : player.server->Tables().All<EquipGachaProbData>()) {
        // Level 1 now yields nothing but C and the later levels nothing but UU, so the grade of a
        // piece tells whether it was drawn on level 1.
        const bool isCertain = line->item_grade == (line->level == 1 ? "C" : "UU");
        player.AddTableRow(EquipGachaProbData{line->id, line->level, line->item_grade, isCertain ? 1.0f : 0.0f});
    }
    Give(player, Kind::currency, "dia", 1000000);
    const Json answer = player.Send("buy_shop_product", {{"item_id", "GACHA_EQUIP_4"}});

    std::map<std::string, int> byGrade;
    for (const auto& drop : FromJson<Drops>(answer["buy_shop_product"]["item_list"])) {
        // Amounts are added up because one drop can stand for several pieces.
        byGrade[player.server->Tables().Get<EquipData>(drop.reward_value)->grade] += drop.reward_amount.ToInt();
    }
    // The purchase makes 500 draws. The first 100 use level 1 and raise the level, and the other
    // 400 already follow the new odds; fixing the level at the start of the purchase would give
    // 500 C.
    EXPECT_EQ(byGrade, (std::map<std::string, int>{{"C", 100}, {"UU", 400}}));
    EXPECT_EQ(answer["player_account_info"]["equip_gacha_level"].AsInt(), 3);
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::GACHA, "EQUIP_GACHA"), 500);

    // Climbing from level 1 to 3 earns two rewards, both paid by one call, which leaves nothing
    // for the second.
    EXPECT_EQ(player.Call("get_equip_gache_reward")["rewards"].Size(), 2u);
    EXPECT_EQ(player.Call("get_equip_gache_reward")["rewards"].Size(), 0u);
}

TEST(EquipmentDraw, WaitsForItsStageWhetherBoughtOrByCoupon) {
    TestPlayer player;
    Give(player, Kind::currency, "dia", 1000);
    Give(player, Kind::gacha_coupon, "gacha_coupon_equip10", 1);
    const auto draw = [&](const char* action, const TestPlayer::Members& prms) {
        const PlayerInfoData before = player.Info();
        const size_t pieces = player.Rows<PlayerEquipData>().size();
        const std::string refusal = player.Refusal(action, prms);
        if (!refusal.empty()) {
            // Comparing the whole account as Json covers every balance and counter in it, so a
            // refused draw may neither charge nor count.
            EXPECT_EQ(ToJson(player.Info()), ToJson(before)) << action;
            EXPECT_EQ(player.Rows<PlayerEquipData>().size(), pieces) << action;
        }
        return refusal;
    };
    const TestPlayer::Members bought{{"item_id", "GACHA_EQUIP_1"}};
    const TestPlayer::Members byCoupon{{"coupon_id", "gacha_coupon_equip10"}, {"item_amount", 1}};

    player.Reach(kEquipmentDrawStage - 1);
    EXPECT_EQ(draw("buy_shop_product", bought), "ERROR_INVALID_STAGE_NUM");
    // The account holds one such coupon. That it still works on the right stage below proves that
    // this refusal did not use it up.
    EXPECT_EQ(draw("use_player_gacha_coupon", byCoupon), "ERROR_INVALID_STAGE_NUM");
    player.Reach(kEquipmentDrawStage);
    EXPECT_EQ(draw("buy_shop_product", bought), "");
    EXPECT_EQ(draw("use_player_gacha_coupon", byCoupon), "");
}

TEST(GachaCoupons, AreCheckedSpentAndCountedOnce) {
    TestPlayer player;
    Give(player, Kind::gacha_coupon, "gacha_coupon_pet50", 11);
    const auto use = [&](const char* coupon, int count) {
        return player.Refusal("use_player_gacha_coupon", {{"coupon_id", coupon}, {"item_amount", count}});
    };
    EXPECT_EQ(use("gacha_coupon_pet10", 1), "ERROR_NO_GACHACOUPON");
    EXPECT_EQ(use("gacha_coupon_pet50", 0), kBadRequest);
    EXPECT_EQ(use("gacha_coupon_pet50", 10), "");
    // One coupon is left of the eleven, too few for another ten.
    EXPECT_EQ(use("gacha_coupon_pet50", 10), "ERROR_NO_GACHACOUPON");
    // Ten coupons of 50 draws add 500 to the account's counter, while the request counts once for
    // the goals: 50 draws and one purchase.
    EXPECT_EQ(player.Info().pet_gacha_count, 500);
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::GACHA, "PET_GACHA"), 50);
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::BUY_PRODUCT, "GACHA_PET_2"), 1);
}

TEST(MarbleExchange, CyclesAndKeepsTheDrawsThatAreLeft) {
    TestPlayer player;
    // Four exchanges use 1600 of these draws. The remaining 50 do not pay for a fifth, which
    // answers no reward and leaves them in place.
    Give(player, Kind::gacha_pet, "pet_gacha_id", 1650);
    // After the u_marble the cycle starts again at the s_marble, so the order depends on how many
    // exchanges came before.
    for (const char* marble : {"s_marble", "r_marble", "u_marble", "s_marble"}) {
        EXPECT_EQ(player.Call("get_pet_gache_reward")["rewards"][0]["reward_value"].AsString(), marble);
    }
    EXPECT_EQ(player.Call("get_pet_gache_reward")["rewards"].Size(), 0u);
    EXPECT_EQ(player.Info().pet_gacha_count, 50);
}

}  // namespace
}  // namespace asteron::server
