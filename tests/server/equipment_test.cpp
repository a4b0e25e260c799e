/*
 * Drives the upgrades of exclusive equipment and relics up to their limits and checks which error
 * answers at each point. Give puts items straight into the account and hands back the row id that
 * the requests need. Refusal performs the action and answers an empty string on success, so
 * repeated calls really spend copies and currency.
 */
#include "core/schema/rows/equipment.h"

#include "server/shared/items.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

/// Answers the id of the row that holds the item.
std::string Give(TestPlayer& player, E::ItemType kind, const std::string& value, int amount) {
    return player.Read([&](Context& context) { return Grant(context, kind, value, amount).front().item_key; });
}

TEST(ExclusiveEquipment, IsDrawnWithFiveOfTheLastGradeOnly) {
    TestPlayer player;
    const std::string lower = Give(player, E::ItemType::equip, "1017", 9);
    const std::string last = Give(player, E::ItemType::equip, "1018", 9);
    const auto draw = [&](const std::string& stack, const char* pick) {
        return player.Refusal("character_equip_gacha", {{"equip_id", stack}, {"target_equip", pick}});
    };
    EXPECT_EQ(draw(lower, "equip_b"), "ERROR_SYNC_INVALID_EQUIP");
    // Must not spend anything: nine less five leaves four, and the valid draw below would then
    // fail.
    EXPECT_EQ(draw(last, "equip_nobody"), kBadRequest);
    EXPECT_EQ(draw(last, "equip_b"), "");
    EXPECT_EQ(draw(last, "equip_b"), "ERROR_EQUIP_COMPOSE_COUNT");
    // The first copy creates the row and leaves its count of spare copies at 0.
    EXPECT_EQ(player.Rows<PlayerCharEquipData>().at(0)->count, 0);
}

TEST(ExclusiveEquipment, GrowsByStarsAndThenByMedals) {
    TestPlayer player;
    const std::string id = Give(player, E::ItemType::character_equip, "equip_b", 1);
    const auto upgrade = [&] { return player.Refusal("character_equip_upgrade", {{"char_equip_id", id}}); };
    const auto medal = [&] { return player.Refusal("character_equip_level_up", {{"char_equip_id", id}}); };
    // The single copy is the item itself, so there is no spare one to pay for a star.
    EXPECT_EQ(upgrade(), "ERROR_CHARACTER_EQUIP_UPGRADE_INVALID_COUNT");
    Give(player, E::ItemType::character_equip, "equip_b", 100);
    EXPECT_EQ(medal(), "ERROR_CHARACTER_EQUIP_UPGRADE_INVALID_RANK");
    // Ends on the first refusal, whatever its cause. The check after it proves that the top grade
    // was reached and that the 100 copies did not run out first.
    while (upgrade().empty()) {
    }
    EXPECT_EQ(upgrade(), "ERROR_CHARACTER_EQUIP_UPGRADE_MAX_GRADE");
    EXPECT_EQ(medal(), "ERROR_NOT_ENOUGH_RESOURCE");

    Give(player, E::ItemType::currency, "equip_coin", 100'000'000);
    const BigInteger before = player.Info().equip_coin;
    // Call is needed here because Refusal would give no access to the reported price.
    const Json answer = player.Call("character_equip_level_up", {{"char_equip_id", id}});
    EXPECT_EQ(before - player.Info().equip_coin, answer["consume_equip_coin"].AsBigInteger());
    while (medal().empty()) {
    }
    EXPECT_EQ(medal(), "ERROR_CHARACTER_EQUIP_UPGRADE_MAX_LEVEL");
}

TEST(Relics, TakeTheirOwnStoneAtTheTablesPriceAndACopy) {
    TestPlayer player;
    const std::string id = Give(player, E::ItemType::relic, "101", 1);
    Give(player, E::ItemType::stone, "0", 1000);
    Give(player, E::ItemType::stone, "1", 1000);
    const auto relic = player.server->Tables().Get<RelicData>("101");
    const auto raise = [&](int stone, int amount) {
        const Json cost = Json::Object({{"item_type", "stone"}, {"item_value", stone}, {"item_amount", amount}});
        return player.Refusal("relic_level_up", {{"relic_id", id}, {"cost_infos", Json::Array({cost})}});
    };
    EXPECT_EQ(raise(1, relic->stone), "ERROR_RELIC_INVALID_ATTRIBUTE");
    EXPECT_EQ(raise(0, relic->stone - 1), "ERROR_RELIC_LEVELUP_INVALID_COST_AMOUNT");
    EXPECT_EQ(raise(0, relic->stone), "");
    // The second price is right, growth included, so what is missing is a copy: the one granted
    // covers a single raise.
    EXPECT_EQ(raise(0, relic->stone + relic->stone_growth), "ERROR_RELIC_UPGRADE_INVALID_COUNT");
    // Just the successful raise was paid for; the refused ones took no stone.
    EXPECT_EQ(player.Read(Held, E::ItemType::stone, "0"), 1000 - relic->stone);
}

}  // namespace
}  // namespace asteron::server
