/*
 * Drives two solo modes, the rush tower and the deal rank, through server actions, checking
 * refusals by their error code and successes by what they leave in the account. Each test makes
 * its own TestPlayer and its requests build on one another: an accepted clear spends tickets or
 * stores a run that the next expectation counts on, so the order of calls matters. Limits that end
 * with a day or a week are tested by moving Clock forward.
 */
#include <gmock/gmock.h>

#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "server/shared/goals.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

constexpr int kDay = 24 * 3600;

TEST(RushTower, OnlyReachedFloorsOfOwnedHeroesAreClearedAndEachClearTakesATicket) {
    TestPlayer player;
    player.Reach(31);
    EXPECT_EQ(player.Call("get_player_rush_info")["player_tower"].Size(), 13u);
    // The order of the steps matters, as the accepted clears draw on one stock of five tickets.
    // After one clear, five more are refused but four are accepted. Floor 2 is first refused for
    // its stage and at the end for want of a ticket, because winning floor 1 has opened it
    // meanwhile.
    const struct {
        const char* family;
        int floor;
        int count;
        const char* refusal;
    } steps[] = {
        {"RiZuru_", 2, 1, "ERROR_RUSH_INVALID_STAGE"},
        {"RiZuru_", 1, 2, "ERROR_RUSH_INVALID_STAGE"},  // a floor is not swept before it was won
        {"Nanki_", 1, 1, "ERROR_RUSH_INVALID_STAGE"},
        {"RiZuru_", 1, 1, ""},
        {"RiZuru_", 1, 5, "ERROR_RUSH_NOT_ENOUGH_TICKET"},
        {"RiZuru_", 1, 4, ""},
        {"RiZuru_", 2, 1, "ERROR_RUSH_NOT_ENOUGH_TICKET"},
    };
    for (const auto& [family, floor, count, refusal] : steps) {
        EXPECT_EQ(
            player.Refusal("clear_rush_tower", {{"char_name", family}, {"stage_num", floor}, {"clear_count", count}}),
            refusal)
            << family << floor << " x" << count;
    }
    const RushTowerData floor = player.Read([](Context& context) { return *context.tables.All<RushTowerData>()[0]; });
    // The first of the five clears pays first_reward_json and the other four pay
    // repeat_reward_json; entry 1 of each is what lands in equip_coin.
    EXPECT_EQ(BigInteger(player.Info().equip_coin),
              floor.first_reward_json[1].item_amount + floor.repeat_reward_json[1].item_amount * 4);
    // A sweep counts once per clear, 1 + 4 = 5, and the refused requests add nothing.
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::RUSH_TOWER, "COUNT"), 5);
}

TEST(RushTower, TicketsAreLimitedByTheHoldingAndByTheDay) {
    TestPlayer player(AccountKind::Mid);
    for (int purchase = 0; purchase < 5; ++purchase) {
        player.Call("charge_tower_ticket");
    }
    // Five purchases reach both limits at once, and the full holding is reported first. Lowering
    // tower_ticket to 1 lifts that limit, which leaves the day's count as the reason for the next
    // refusal.
    EXPECT_EQ(player.Refusal("charge_tower_ticket"), "ERROR_RUSH_MAX_TICKET");
    player.Edit([](Context& context) { context.Info().tower_ticket = 1; });
    EXPECT_EQ(player.Refusal("charge_tower_ticket"), "ERROR_RUSH_MAX_CHARGE_COUNT");

    Clock::Advance(kDay);
    // The new day also refills the holding: one ticket left plus one bought would be only 2.
    EXPECT_EQ(player.Call("charge_tower_ticket")["player_account_info"]["tower_ticket"].AsInt(), 6);
}

TEST(DealRankServer, KeepsTheBestRunAndPaysEachRewardOnce) {
    TestPlayer player(AccountKind::Late);
    const Json team = Json::Array({player.Rows<PlayerCharacterData>().at(0)->data_id});
    const auto run = [&](const std::string& score) {
        return player.Send("clear_dealrank", {{"preset_info", team}, {"dmg", score}});
    };
    const auto claim = [&](const char* id) {
        return player.Refusal("recieve_dealrank_daily_reward", {{"reward_id", id}});
    };
    // 9999 is refused here and 10000 is accepted below, so 10000 is the least score that counts.
    EXPECT_EQ(run("9999")["error_code"].AsString(), "ERROR_DEALRANK_PLAY_NOT_ENOUGH_CONDITION");
    EXPECT_EQ(claim("1"), "ERROR_DEALRANK_REWARD_NOT_ENOUGH_CONDITION");

    // A 1 with 40 zeros fits no built-in integer, which is why scores travel as strings.
    run("1" + std::string(40, '0'));
    EXPECT_EQ(run("10000")["clear_dealrank"]["my_rank"]["rank"].AsInt(), 1);
    EXPECT_EQ(claim("2"), "");
    EXPECT_EQ(claim("2"), "ERROR_DEALRANK_ALREADY_RECIEVE_REWARD");
    EXPECT_EQ(claim("3"), "ERROR_DEALRANK_REWARD_NOT_ENOUGH_CONDITION");
    EXPECT_TRUE(player.Call("get_player_dealrank")["week_reward_info"].IsNull());

    Clock::Advance(14 * kDay);
    // The past week's reward comes with the first read only, so the answer is kept; the same call
    // below returns null.
    const Json result = player.Call("get_player_dealrank")["week_reward_info"];
    EXPECT_EQ(result["rank"].AsInt(), 1);
    EXPECT_EQ(result["rewards"].Size(), 1u);
    EXPECT_TRUE(player.Call("get_player_dealrank")["week_reward_info"].IsNull());
    // Rank 0 stands for no run in the current week.
    EXPECT_EQ(player.Call("get_dealrank_ranking")["my_rank"]["rank"].AsInt(), 0);
}

/// Every viewer of the ranking downloads the team of each run on it.
TEST(DealRankServer, ARunShowsOnlyTheOwnedHeroesOfItsSlots) {
    TestPlayer player(AccountKind::Late);
    const auto heroes = player.Rows<PlayerCharacterData>();
    ASSERT_GE(heroes.size(), 2u);
    const std::string first = heroes[0]->data_id;
    // Picks a hero from the tables for whom the account has no row. The result is dereferenced, so
    // the account must lack at least one hero.
    const std::string unowned = player.Read([](Context& context) {
        return context.tables
            .FindIf<CharacterData>(
                [&](const CharacterData& row) { return !context.rows.FindBy(&PlayerCharacterData::data_id, row.id); })
            ->id;
    });
    const auto run = [&](const Json& team) {
        return player.Refusal("clear_dealrank", {{"preset_info", team}, {"dmg", "10000"}});
    };
    // One hero in six slots, an overlong id, a hero not owned, an empty id, and an object where an
    // array belongs. One bad slot refuses the whole team, even beside a valid hero.
    const Json forgeries[] = {
        Json::Array(std::vector<std::string>(6, first)),
        Json::Array({first, std::string(520, '1')}),
        Json::Array({first, unowned}),
        Json::Array({first, ""}),
        Json::Object({{"1", first}}),
    };
    for (const Json& team : forgeries) {
        EXPECT_EQ(run(team), "ERROR_INVALID_API") << team;
    }
    const Json team = Json::Array({first, heroes[1]->data_id});
    EXPECT_EQ(run(team), "");
    EXPECT_EQ(player.Call("get_dealrank_ranking")["my_rank"]["client_info"], team);
}

}  // namespace
}  // namespace asteron::server
