/*
 * Builds the floors of one tower for each family, and one set of bosses that all the towers share.
 * Both writers turn a floor into a stage by the same factor and take health, attack and gold from
 * DifficultyAt. A floor finds its boss by id, so the two loops must cover the same floors.
 */
#include <iterator>

#include "tools/table-gen/difficulty.h"
#include "tools/table-gen/enemy_row.h"

namespace asteron::tablegen {
namespace {

constexpr int kFloors = 100;
constexpr int kBossIdBase = 65000;
// Leaves room for up to 999 floors in a tower: the first tower starts at 1001, and the thirteenth
// ends at 13100.
constexpr int kIdsPerTower = 1000;

/// A floor is as hard for one hero as four times its number of stages are for a team.
constexpr int kStagesPerFloor = 4;
constexpr double kShareOfOneHero = 0.6;

constexpr int kGreatFloorEvery = 5;
constexpr int kFirstClearDia = 50;
constexpr int kGreatFloorDia = 200;
constexpr int kFirstClearFactor = 3;
constexpr double kKillsOfGold = 50;

// A family's place in this list sets the ids of its floors, so a new one belongs at the end;
// anywhere else it would shift the towers after it.
constexpr std::string_view kFamilies[] = {"RiZuru",   "DuderUzadu", "JaneSonata", "VoRaziVod", "DoVo",
                                          "MattDion", "Maxim",      "Kirilo",     "Nanki",     "B",
                                          "Withrow",  "Danyang",    "Ivan"};

constexpr Species kBosses[] = {{"Tiger", "fire"},  {"Gorilla", "nature"}, {"Genie", "water"},
                               {"Ogre", "fire"},   {"Moai", "nature"},    {"Octopus", "water"},
                               {"Dragon", "fire"}, {"Mammoth", "nature"}, {"Whale", "water"}};

std::string Rewards(std::string_view currency, std::string_view amount, int equipCoins) {
    // The doubled braces come out as single ones. The amount has no quotes around it, so the
    // caller has to pass text that can stand as a JSON number.
    constexpr std::string_view kItem = R"({{"item_type":"currency","item_value":"{}","item_amount":{}}})";
    return fmt::format("[{},{}]", fmt::format(kItem, currency, amount), fmt::format(kItem, "equip_coin", equipCoins));
}

void WriteBosses(TableWriter& table) {
    for (int floor = 1; floor <= kFloors; ++floor) {
        const Difficulty difficulty = DifficultyAt(floor * kStagesPerFloor);
        // The nine bosses take turns, so the Tiger of floor 1 is back on floor 10.
        AddEnemyRow(table, {.id = kBossIdBase + floor,
                            .species = kBosses[static_cast<size_t>(floor - 1) % std::size(kBosses)],
                            .health = difficulty.bossHealth * kShareOfOneHero,
                            .attack = difficulty.enemyAttack});
    }
}

void WriteFloors(TableWriter& table) {
    for (int tower = 1; const std::string_view family : kFamilies) {
        for (int floor = 1; floor <= kFloors; ++floor) {
            const int dia = floor % kGreatFloorEvery == 0 ? kGreatFloorDia : kFirstClearDia;
            // Floor 5 gives 400 coins on a repeat and three times that, 1200, on the first clear.
            // Being a great floor, it also pays 200 dia the first time.
            const int equipCoins = 200 + 40 * floor;
            const double gold = DifficultyAt(floor * kStagesPerFloor).killGold * kKillsOfGold;
            table.Add({
                {"id", tower * kIdsPerTower + floor},
                {"controller_name", fmt::format("{}_", family)},
                {"priority", floor},
                {"enemy_id", kBossIdBase + floor},
                {"first_reward_json", Rewards("dia", std::to_string(dia), equipCoins * kFirstClearFactor)},
                {"repeat_reward_json", Rewards("gold", BigAmount(gold), equipCoins)},
            });
        }
        ++tower;
    }
}

const GeneratedTable kBossTable("Enemy/rush_tower.csv", WriteBosses);
const GeneratedTable kFloorTable("RushTower/floors.csv", WriteFloors);

}  // namespace
}  // namespace asteron::tablegen
