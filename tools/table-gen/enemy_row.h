#pragma once

#include <string_view>

#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {

struct Species {
    /// Its controller; in lower case it also ends the id of its name and of a boss's portrait.
    std::string_view name;
    std::string_view attribute;
};

/// What tells one generated enemy from another. Growth is in percent for each level.
struct EnemyRow {
    int id = 0;
    Species species;
    bool isBoss = true;
    /// Health and shield together.
    double health = 1;
    double attack = 1;
    int healthGrowth = 0;
    int attackGrowth = 0;
    int exp = 0;
};

/// Adds a row to a file of the table "Enemy".
void AddEnemyRow(TableWriter& table, const EnemyRow& enemy);

}  // namespace asteron::tablegen
