/*
 * Builds one line-up for each fungoid, the same enemy at 45 levels of rising health and attack.
 * One writer makes the enemy rows and the other lists their ids by line-up. Both take the ids from
 * EnemyId and run over the same levels, which keeps every listed id backed by a row.
 */
#include <cmath>
#include <iterator>
#include <vector>

#include <fmt/ranges.h>

#include "tools/table-gen/enemy_row.h"

namespace asteron::tablegen {
namespace {

constexpr int kEnemyIdBase = 66000;
// Line-up 1 has ids 66101 to 66145, so there is room for 99 levels before two line-ups collide.
constexpr int kIdsPerLineUp = 100;

// From a trifle for the team that unlocks the mode to more than the end of the road can kill.
constexpr int kLevels = 45;
constexpr double kFirstHealth = 1e14;
constexpr double kGrowthPerLevel = 3.5;
constexpr double kAttackPerHealth = 2e-6;

constexpr Species kFungoids[] = {{"Fungoid_Fire", "fire"}, {"Fungoid_Water", "water"}, {"Fungoid_Nature", "nature"}};

int EnemyId(size_t lineUp, int level) {
    return kEnemyIdBase + static_cast<int>(lineUp) * kIdsPerLineUp + level;
}

void WriteEnemies(TableWriter& table) {
    for (size_t lineUp = 0; lineUp < std::size(kFungoids); ++lineUp) {
        for (int level = 1; level <= kLevels; ++level) {
            // Level 1 has 1e14 and level 2 has 3.5e14. Attack stays proportional to health,
            // starting at 2e8.
            const double health = kFirstHealth * std::pow(kGrowthPerLevel, level - 1);
            AddEnemyRow(table, {.id = EnemyId(lineUp, level),
                                .species = kFungoids[lineUp],
                                .health = health,
                                .attack = health * kAttackPerHealth});
        }
    }
}

void WriteLineUps(TableWriter& table) {
    for (size_t lineUp = 0; lineUp < std::size(kFungoids); ++lineUp) {
        std::vector<std::string> ids;
        for (int level = 1; level <= kLevels; ++level) {
            ids.push_back(fmt::format(R"("{}")", EnemyId(lineUp, level)));
        }
        table.Add({{"id", lineUp + 1}, {"index", lineUp}, {"enemy_ids", fmt::format("[{}]", fmt::join(ids, ","))}});
    }
}

const GeneratedTable kEnemyTable("Enemy/deal_rank.csv", WriteEnemies);
const GeneratedTable kLineUpTable("DealRankEnemyInfo/line_ups.csv", WriteLineUps);

}  // namespace
}  // namespace asteron::tablegen
