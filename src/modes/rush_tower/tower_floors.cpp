/*
 * Finds floors by scanning the tower table, where `controller_name` gives a row's family and
 * `priority` its floor number.
 */
#include "modes/rush_tower/tower_floors.h"

#include <algorithm>

#include "core/store/rows.h"

namespace asteron::TowerFloors {

Row<RushTowerData> Find(std::string_view family, int floor) {
    return FindRowIf<RushTowerData>(
        [&](const RushTowerData& row) { return row.priority == floor && row.controller_name == family; });
}

int Top(std::string_view family) {
    // The rows may come in any order, since the maximum is kept.
    int top = 0;
    for (const Row<RushTowerData>& row : AllRows<RushTowerData>()) {
        if (row->controller_name == family) {
            top = std::max(top, row->priority);
        }
    }
    return top;
}

}  // namespace asteron::TowerFloors
