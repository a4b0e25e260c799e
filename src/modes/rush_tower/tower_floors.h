#pragma once

#include <string_view>

#include "core/schema/rows/modes.h"
#include "core/store/row.h"

/// The floors of a hero family's tower. `family` is a key such as "RiZuru_".
namespace asteron::TowerFloors {

/// None when the tower has no such floor.
Row<RushTowerData> Find(std::string_view family, int floor);

/// The number of the highest floor; 0 for a family without a tower.
int Top(std::string_view family);

}  // namespace asteron::TowerFloors
