#pragma once

#include <string>
#include <string_view>

#include "core/schema/describe.h"

namespace asteron {

/// The badge bingo in progress, as the server sends it.
struct PlayerBingoInfo {
    /// A field by its name, such as "row_1" or "dice_0_2"; throws for any other.
    int GetValue(std::string_view name) const;
    void SetValue(std::string_view name, int value);
    void SetLockState(std::string_view name, int value) { SetValue(name, value); }

    /// The player's costume row, and which of its three badges the board fills.
    std::string costume_id;
    int slot = 0;

    /// The dice, by row and column.
    int dice_0_0 = 0, dice_0_1 = 0, dice_0_2 = 0;
    int dice_1_0 = 0, dice_1_1 = 0, dice_1_2 = 0;
    int dice_2_0 = 0, dice_2_1 = 0, dice_2_2 = 0;

    /// The rolls that each line has left.
    int row_0 = 0, row_1 = 0, row_2 = 0;
    int col_0 = 0, col_1 = 0, col_2 = 0;

    /// 0 while the line is open.
    int row_0_lock = 0, row_1_lock = 0, row_2_lock = 0;
    int col_0_lock = 0, col_1_lock = 0, col_2_lock = 0;
};
ASTERON_FIELDS(PlayerBingoInfo, costume_id, slot, dice_0_0, dice_0_1, dice_0_2, dice_1_0, dice_1_1, dice_1_2, dice_2_0,
               dice_2_1, dice_2_2, row_0, row_1, row_2, col_0, col_1, col_2, row_0_lock, row_1_lock, row_2_lock,
               col_0_lock, col_1_lock, col_2_lock)

}  // namespace asteron
