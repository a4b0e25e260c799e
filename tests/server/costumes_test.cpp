/*
 * Grants costumes to a test player, then drives the level-up and bingo actions and compares
 * balances and badge values before and after. GiveCostume writes level and badge straight into the
 * row, so a case starts where it needs to. The bingo test is one sequence: a board is opened,
 * played, overwritten with known dice and closed, each step relying on the state before it.
 */
#include "core/schema/rows/costumes.h"

#include "core/schema/records/player_bingo_info.h"
#include "server/shared/items.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

/// Answers the id of the player's row.
std::string GiveCostume(TestPlayer& player, const std::string& costumeId, int level = 1, int firstBadge = 0) {
    return player.Read([&](Context& context) {
        const auto row =
            context.rows.Find<PlayerCostumeData>(Grant(context, E::ItemType::costume, costumeId)[0].item_key);
        row->level = level;
        row->slot_0 = firstBadge;
        return row->id;
    });
}

TEST(Costumes, LevelsCostMoreEveryTenAndEveryFifty) {
    // The cases fit a step price of level / 10 + 1 skein, and of 75 dia below level 50 or 125 from
    // there on. Ten steps from 45 take 5 x 5 + 5 x 6 = 55 skein and 5 x 75 + 5 x 125 = 1000 dia.
    const struct {
        int level, count, skein, dia;
    } cases[] = {{1, 1, 1, 75}, {49, 1, 5, 75}, {50, 1, 6, 125}, {45, 10, 55, 1000}, {95, 5, 50, 625}};
    TestPlayer player(AccountKind::Late);
    for (const auto& [level, count, skein, dia] : cases) {
        const std::string id = GiveCostume(player, "RiZuru_2", level);
        const PlayerInfoData before = player.Info();
        const Json answer = player.Call("costume_level_up", {{"costume_id", id}, {"count", count}});
        EXPECT_EQ(answer["player_costume_info"]["level"].AsInt(), level + count);
        EXPECT_EQ(before.skein - player.Info().skein, skein) << level;
        EXPECT_EQ(before.dia - player.Info().dia, dia) << level;
    }
}

TEST(Costumes, DoNotGrowAboveTheirLimitOrBeforeTheirGrade) {
    TestPlayer player(AccountKind::Mid);
    player.Edit([](Context& context) { Grant(context, "skein", 1000); });
    const std::string nearlyFull = GiveCostume(player, "RiZuru_1", 99);
    // 99 + 2 would pass level 100, which 95 + 5 still reaches in the test above.
    EXPECT_NE(player.Refusal("costume_level_up", {{"costume_id", nearlyFull}, {"count", 2}}), "");
    EXPECT_NE(player.Refusal("change_costume_option", {{"costume_id", nearlyFull}}), "");
    EXPECT_NE(player.Refusal("costume_level_up", {{"costume_id", GiveCostume(player, "RiZuru_3")}, {"count", 1}}), "");
    EXPECT_EQ(player.Info().skein, 1000);
}

TEST(BadgeBingo, WritesOnlyAFullBoardThatBeatsTheBadge) {
    TestPlayer player(AccountKind::Late);
    const std::string id = GiveCostume(player, "RiZuru_1", 1, 81);
    const auto fillWith = [&](int die) {
        player.Edit([&](Context& context) {
            context.State<PlayerBingoInfo>("bingo") = {id, 0, die, die, die, die, die, die, die, die, die};
        });
    };
    player.Call("set_player_bingo", {{"costume_id", id}, {"slot", 1}});
    EXPECT_NE(player.Refusal("set_player_bingo", {{"costume_id", id}, {"slot", 2}}), "");
    player.Call("play_bingo", {{"lock_list", Json::Array()}, {"line_id", "row_0"}});
    EXPECT_NE(player.Refusal("end_bingo", {{"is_setting", 1}}), "");
    fillWith(1);
    EXPECT_NE(player.Refusal("end_bingo", {{"is_setting", 1}}), "");
    fillWith(2);
    // Requests count slots from 1, so slot 1 lands in slot_0. Twos give 162, which beats the badge
    // of 81; ones did not.
    EXPECT_EQ(player.Call("end_bingo", {{"is_setting", 1}})["player_costume_info"]["slot_0"].AsInt(), 162);
    EXPECT_TRUE(player.Call("get_player_bingo")["player_bingo"].IsNull());
}

}  // namespace
}  // namespace asteron::server
