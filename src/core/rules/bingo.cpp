/*
 * Scores a board of three by three dice and tells which parts of it are locked. A line is turned
 * into its cells and a cell into a field name, by which the die is read from the record. Locks are
 * stored for rows and columns only, so a cell takes its state from the two that cross it.
 */
#include "core/rules/bingo.h"

#include <algorithm>

#include "base/format.h"
#include "core/schema/records/player_bingo_info.h"
#include "core/schema/rows/costumes.h"

namespace asteron::Bingo {
namespace {

Cell CellAt(Line line, int step) {
    switch (line.type) {
        case BingoType::Row:
            return {line.index, step};
        case BingoType::Column:
            return {step, line.index};
        case BingoType::LeftDiagonal:
            return {step, step};
        default:
            // The column falls as the row rises: (0,2), (1,1), (2,0).
            return {step, kSide - 1 - step};
    }
}

std::array<int, kSide * kSide> AllDice(const PlayerBingoInfo& board) {
    return {board.dice_0_0, board.dice_0_1, board.dice_0_2, board.dice_1_0, board.dice_1_1,
            board.dice_1_2, board.dice_2_0, board.dice_2_1, board.dice_2_2};
}

}  // namespace

std::string Cell::Id() const {
    return Format("dice_{0}_{1}", row, column);
}

std::array<Cell, kSide> Line::Cells() const {
    return {CellAt(*this, 0), CellAt(*this, 1), CellAt(*this, 2)};
}

std::string Line::Id() const {
    // For rows and columns only: whatever is not a row is named as a column, so a diagonal must
    // not be passed here or to LockId.
    return Format("{0}_{1}", std::string(type == BingoType::Row ? "row" : "col"), index);
}

bool IsBingo(const PlayerBingoInfo& board, Line line) {
    const auto cells = line.Cells();
    const int first = board.GetValue(cells[0].Id());
    // A die of 0 has not been rolled, so three zeros are equal but make no bingo.
    return first != 0 && std::ranges::all_of(cells, [&](Cell cell) { return board.GetValue(cell.Id()) == first; });
}

int GetBingoCount(const PlayerBingoInfo& board) {
    const auto straight = std::ranges::count_if(kRolledLines, [&](Line line) { return IsBingo(board, line); });
    // The diagonals are added by hand because kRolledLines leaves them out; each check adds 0 or
    // 1. A filled board of equal dice reaches the most, 8.
    return static_cast<int>(straight) + IsBingo(board, {BingoType::LeftDiagonal}) +
           IsBingo(board, {BingoType::RightDiagonal});
}

int BingoDiceAddValue(const PlayerBingoInfo& board) {
    int sum = 0;
    for (const int die : AllDice(board)) {
        sum += die;
    }
    return sum;
}

int ResultAddValue(const PlayerBingoInfo& board) {
    // With the rows 5 5 5, 1 2 3 and 2 3 1 the sum is 27 and the top row is the one bingo, so the
    // result is 27 * 2 = 54.
    return BingoDiceAddValue(board) * (GetBingoCount(board) + 1);
}

bool IsFilled(const PlayerBingoInfo& board) {
    return std::ranges::min(AllDice(board)) >= 1;
}

bool IsLocked(const PlayerBingoInfo& board, Line line) {
    return board.GetValue(line.LockId()) != 0;
}

bool IsLocked(const PlayerBingoInfo& board, Cell cell) {
    return IsLocked(board, Line{BingoType::Row, cell.row}) || IsLocked(board, Line{BingoType::Column, cell.column});
}

int& SlotValue(PlayerCostumeData& costume, int slot) {
    // The array is temporary but holds pointers into the costume, so the reference stays valid as
    // long as the costume does. at() throws for a slot outside 0 to 2, a negative one included.
    return *std::array{&costume.slot_0, &costume.slot_1, &costume.slot_2}.at(slot);
}

}  // namespace asteron::Bingo
