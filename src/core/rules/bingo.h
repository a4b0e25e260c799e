#pragma once

#include <array>
#include <string>

#include <boost/describe/enum.hpp>

namespace asteron {

struct PlayerBingoInfo;
struct PlayerCostumeData;

BOOST_DEFINE_ENUM_CLASS(BingoType, Row, Column, LeftDiagonal, RightDiagonal)

/// The rules of the badge bingo, by which the board shows and the server writes a badge's value.
namespace Bingo {

constexpr int kSide = 3;
constexpr int kSlotCount = 3;
/// The dice that start a board.
constexpr int COST_DICE_COUNT = 9;

/// Counted from the top left.
struct Cell {
    int row = 0;
    int column = 0;

    /// The name of its die in the record.
    std::string Id() const;
};

struct Line {
    BingoType type = BingoType::Row;
    /// Means nothing for a diagonal.
    int index = 0;

    /// From the left, or from the top.
    std::array<Cell, kSide> Cells() const;
    /// "row_0" to "col_2": its name in requests, and that of its remaining rolls in the record.
    std::string Id() const;
    std::string LockId() const { return Id() + "_lock"; }
};

/// The lines that can be rolled and locked; the diagonals only count.
constexpr Line kRolledLines[] = {{BingoType::Row, 0},    {BingoType::Row, 1},    {BingoType::Row, 2},
                                 {BingoType::Column, 0}, {BingoType::Column, 1}, {BingoType::Column, 2}};

/// Three equal dice that have been rolled.
bool IsBingo(const PlayerBingoInfo& board, Line line);
int GetBingoCount(const PlayerBingoInfo& board);
int BingoDiceAddValue(const PlayerBingoInfo& board);
/// The sum of the dice, times one more than the bingos.
int ResultAddValue(const PlayerBingoInfo& board);
bool IsFilled(const PlayerBingoInfo& board);

bool IsLocked(const PlayerBingoInfo& board, Line line);
/// By its row or by its column.
bool IsLocked(const PlayerBingoInfo& board, Cell cell);

/// A costume's badge by its number; throws for one that there is not.
int& SlotValue(PlayerCostumeData& costume, int slot);

}  // namespace Bingo
}  // namespace asteron
