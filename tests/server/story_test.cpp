/*
 * Checks the server's rules for story episodes and for the collect event: what opens when, what it
 * costs and what it pays. The story tests clear an episode, take the token from the answer and
 * redeem it for the advert bonus, comparing the account before and after. The event tests spend
 * coins in dungeons and in the exchange, where each accepted clear raises the price of the next
 * until the day changes.
 */
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

// Returns the whole answer rather than failing on a refusal, so a test can read either error_code
// or, after a success, the token under end_story.
Json Clear(TestPlayer& player, const char* episode) {
    return player.Send("end_story", {{"is_clear", true}, {"stage_id", episode}, {"wave_id", 1}});
}

TEST(ServerStory, EpisodesOpenInOrderAndByStage) {
    TestPlayer fresh;
    EXPECT_EQ(Clear(fresh, "200001")["error_code"], "ERROR_INVALID_STAGE_NUM");
    TestPlayer mid(AccountKind::Mid);
    // This player may clear 200001, as the tests below do, so 200002 is refused for coming out of
    // order. 100001 is an ordinary stage and no episode.
    EXPECT_EQ(Clear(mid, "200002")["error_code"], "ERROR_INVALID_STAGE_NUM");
    EXPECT_EQ(Clear(mid, "100001")["error_code"], "ERROR_INVALID_STAGE_NUM");
}

TEST(ServerStory, TheFirstEpisodeOpensOnItsOwnStageAsTheLobbyOffersIt) {
    const int firstEpisodeStage = 3;
    TestPlayer player;
    // The boundary lies between these two calls: refused at stage 2, accepted at stage 3.
    player.Reach(firstEpisodeStage - 1);
    EXPECT_EQ(Clear(player, "200001")["error_code"], "ERROR_INVALID_STAGE_NUM");
    player.Reach(firstEpisodeStage);
    const Json cleared = Clear(player, "200001");
    // A success has no error_code, which reads as a null Json.
    EXPECT_EQ(cleared["error_code"], Json()) << cleared;
    EXPECT_EQ(player.Refusal("ad_bonus_reward", {{"token", cleared["end_story"]["token"]}}), "");
    EXPECT_EQ(player.Info().playable_story, "200002");
}

TEST(ServerStory, OnlyAFirstClearPaysInFullAndItsAdvertPaysOnce) {
    TestPlayer player(AccountKind::Mid);
    const PlayerInfoData before = player.Info();
    const Json token = Clear(player, "200001")["end_story"]["token"];
    // Taken before the advert is redeemed, so this is the pay of the first clear alone.
    const BigInteger gold = player.Info().gold - before.gold;
    // A forged token does not use up the real one, which is still accepted on the next line.
    EXPECT_NE(player.Refusal("ad_bonus_reward", {{"token", "forged"}}), "");
    player.Call("ad_bonus_reward", {{"token", token}});
    EXPECT_NE(player.Refusal("ad_bonus_reward", {{"token", token}}), "");

    const Json replayToken = Clear(player, "200001")["end_story"]["token"];
    EXPECT_NE(player.Refusal("ad_bonus_reward", {{"token", replayToken}}), "");
    // If the first clear pays 1000, its advert pays 1000 more and the replay a hundredth, 10, for
    // 2010 in all. The refused replay token adds nothing.
    EXPECT_EQ(player.Info().gold - before.gold, gold * 2 + gold / 100);
    EXPECT_EQ(player.Info().dia - before.dia, 200);
    EXPECT_EQ(player.Info().playable_story, "200002");
}

TEST(ServerCollectEvent, TheDungeonsPriceRisesUntilTheNextDayAndSpendingKeepsThePassPoints) {
    TestPlayer player(AccountKind::Mid);
    const auto record = [&] { return player.Call("get_player_collect_event")["player_collect_event_info"]; };
    const auto clear = [&](const char* id) {
        return player.Refusal("clear_collect_event_dungeon", {{"stage_id", id}});
    };
    const int coins = record()["num"].AsInt();
    EXPECT_EQ(clear("EGG_DUNGEON_2"), "ERROR_EVENT_PLAY_NOT_ENOUGH_CONDITION");
    // These clears cost 50, 100 and 200. The price follows the number of clears that day, not the
    // dungeon, and a cleared dungeon may be repeated.
    for (const char* id : {"EGG_DUNGEON_1", "EGG_DUNGEON_2", "EGG_DUNGEON_1"}) {
        EXPECT_EQ(clear(id), "");
    }
    EXPECT_EQ(clear("EGG_DUNGEON_3"), "ERROR_NOT_ENOUGH_RESOURCE");
    Clock::Advance(TimeSpan::FromDays(1).TotalSeconds());
    EXPECT_EQ(clear("EGG_DUNGEON_3"), "");
    // The first clear of the new day costs 50 again, so 400 coins are gone in all, while stack_num
    // keeps the full amount once collected.
    EXPECT_EQ(record()["num"], coins - 50 - 100 - 200 - 50);
    EXPECT_EQ(record()["stack_num"], coins);
}

TEST(ServerCollectEvent, TheExchangeChecksLimitAndPrice) {
    TestPlayer player(AccountKind::Mid);
    const auto buy = [&](const char* id, int amount) {
        return player.Refusal("buy_event_shop",
                              {{"content", "COLLECT_EVENT"}, {"item_id", id}, {"item_amount", amount}});
    };
    EXPECT_EQ(buy("egg_01", 3), "ERROR_SHOP_PRODUCT_LIMIT");
    EXPECT_EQ(buy("egg_06", 1), "ERROR_NOT_ENOUGH_RESOURCE");
    // An item that the collect event does not offer is unknown under this content, whatever the
    // wallet holds.
    EXPECT_EQ(buy("guild_01", 1), "ERROR_SHOP_NO_PRODUCT");
    EXPECT_EQ(buy("egg_02", 5), "");
}

}  // namespace
}  // namespace asteron::server
