/*
 * Turns a draw's drops into the list of cells to show, and supplies the measurements of the grid
 * they stand in. PrepareResults has to run first, because ResultGrid::For chooses between the
 * equipment grids by the number of cells it leaves. Width and RiseAt then work from the chosen
 * grid alone.
 */
#include "shop/gacha/results/result_grid.h"

#include <algorithm>
#include <iterator>

#include "core/rules/small_helpers.h"

namespace asteron::Gacha {
namespace {

constexpr int kMostLargeEquipCells = 10;

const ResultGrid kChipGrid{.leftPadding = 85,
                           .topPadding = 85,
                           .cellSize = {300, 330},
                           .spacing = {10, 50},
                           .columns = 5,
                           .cellsInView = 10,
                           .firstRisingIndex = 10,
                           .scrollThreshold = 11};
// For hands this out for at most ten cells, so such a draw stays below both the rising index and
// the scroll threshold.
const ResultGrid kLargeEquipGrid{.leftPadding = 80,
                                 .topPadding = 100,
                                 .cellSize = {290, 290},
                                 .spacing = {10, 50},
                                 .columns = 5,
                                 .startScale = 1.6f,
                                 .popScale = 1.6f,
                                 .cellsInView = 50,
                                 .firstRisingIndex = 51,
                                 .scrollThreshold = 100};
// The negative gap makes the rows overlap: one follows another after 220 - 68 = 152 units.
const ResultGrid kSmallEquipGrid{.leftPadding = -40,
                                 .cellSize = {175, 220},
                                 .spacing = {0, -68},
                                 .columns = 10,
                                 .cellsInView = 50,
                                 .firstRisingIndex = 51,
                                 .scrollThreshold = 100};
const ResultGrid kRelicAndPetGrid{.leftPadding = 55,
                                  .topPadding = 85,
                                  .cellSize = {290, 300},
                                  .spacing = {10, 50},
                                  .columns = 5,
                                  .popScale = 1.4f,
                                  .cellsInView = 10,
                                  .firstRisingIndex = 10,
                                  .scrollThreshold = 10};

Drops ChipsThenCards(const Drops& items) {
    Drops ordered;
    const auto append = [&](E::ItemType type) {
        std::ranges::copy_if(items, std::back_inserter(ordered),
                             [type](const S::DropStruct& item) { return item.reward_type == type; });
    };
    append(E::ItemType::chip);
    // Empty entries complete the last chip row as long as there are fewer than ten cells. Seven
    // chips get three of them, so the cards start at index 10; twelve chips get none, and the
    // cards follow directly. Drops that are neither chip nor card are left out.
    while (std::ssize(ordered) < kChipGrid.cellsInView && std::ssize(ordered) % kChipGrid.columns != 0) {
        ordered.emplace_back();
    }
    append(E::ItemType::card);
    return ordered;
}

Drops ShuffledSingles(const Drops& items) {
    Drops singles;
    for (const S::DropStruct& item : items) {
        if (item.reward_amount > 1) {
            // A stack of three becomes three entries of amount 1, while amounts of one or less are
            // kept as they are.
            singles.insert(singles.end(), item.reward_amount.ToInt(), {item.reward_type, item.reward_value, 1, {}});
        } else {
            singles.push_back(item);
        }
    }
    CommonUtil::ShakeList(singles);
    return singles;
}

}  // namespace

Drops PrepareResults(E::ItemType gachaType, Drops items) {
    if (gachaType == E::ItemType::chip) {
        return ChipsThenCards(items);
    }
    return gachaType == E::ItemType::equip ? ShuffledSingles(items) : items;
}

ResultGrid ResultGrid::For(E::ItemType gachaType, int itemCount) {
    if (gachaType == E::ItemType::equip) {
        return itemCount <= kMostLargeEquipCells ? kLargeEquipGrid : kSmallEquipGrid;
    }
    return gachaType == E::ItemType::chip ? kChipGrid : kRelicAndPetGrid;
}

float ResultGrid::Width() const {
    // The last column has no gap after it. The chip grid gives 2 * 85 + 5 * 310 - 10 = 1710.
    return 2 * leftPadding + static_cast<float>(columns) * (cellSize.x + spacing.x) - spacing.x;
}

float ResultGrid::RiseAt(int index) const {
    // In the chip grid, index 9 gives no rows, 10 to 14 give one, which is 380 units, and 15 gives
    // two.
    const int rows = index < firstRisingIndex ? 0 : (index - cellsInView) / columns + 1;
    return static_cast<float>(rows) * (cellSize.y + spacing.y);
}

}  // namespace asteron::Gacha
