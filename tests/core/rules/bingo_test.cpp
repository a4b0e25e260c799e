/*
 * Checks the count of completed lines on a three by three dice board and the value it yields.
 */
#include "core/rules/bingo.h"

#include <gtest/gtest.h>

#include "core/schema/records/player_bingo_info.h"

namespace asteron {
namespace {

TEST(BingoValue, IsTheSumTimesOneMoreThanTheLinesOfRolledDice) {
    // "125135145" has equal first and last columns: a sum of 27 times 3 is 81. Lines of zeros do
    // not count.
    const struct {
        std::string_view dice;
        int bingos, value;
    } cases[] = {{"000000000", 0, 0},  {"222000000", 1, 12}, {"125135145", 2, 81},
                 {"612461346", 1, 66}, {"123435365", 1, 64}, {"666666666", 8, 486}};
    for (const auto& [dice, bingos, value] : cases) {
        PlayerBingoInfo board;
        for (int i = 0; i < 9; ++i) {
            board.SetValue(Bingo::Cell{i / 3, i % 3}.Id(), dice[i] - '0');
        }
        EXPECT_EQ(Bingo::GetBingoCount(board), bingos) << dice;
        EXPECT_EQ(Bingo::ResultAddValue(board), value) << dice;
    }
}

}  // namespace
}  // namespace asteron
