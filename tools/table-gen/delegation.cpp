/*
 * Turns one list of areas into two tables, the boss rows and the areas that refer to them. Both
 * writers walk the list in the same order and count from 1, and that shared number links an area
 * to its boss. Nearly all rewards and levels are computed from the number, so moving an area
 * changes its difficulty and its prizes along with its id.
 */
#include <array>
#include <iterator>

#include "tools/table-gen/difficulty.h"
#include "tools/table-gen/enemy_row.h"

namespace asteron::tablegen {
namespace {

constexpr int kBossIdBase = 68000;
constexpr int kMaxWave = 100;

/// A team of heroes of about this level, for each hero, meets the boss of an area on its first wave.
constexpr int kFirstBossLevel = 20;
// The area's first boss level is 20 times its number.
constexpr int kBossLevelStep = 20;
constexpr int kAreasPerSlot = 4;

struct Area {
    /// Where it lies on the map, whose middle is (0, 0); the map is 1240 × 760.
    int x;
    int y;
    Species boss;
};

// In the order of the areas' ids, from 1.
constexpr std::array kAreas = {
    Area{418, 118, {"Tiger", "fire"}},  Area{330, 250, {"Mammoth", "water"}},    Area{-40, 232, {"Ogre", "nature"}},
    Area{322, 130, {"Dragon", "fire"}}, Area{-350, 150, {"Gorilla", "nature"}},  Area{-170, -60, {"Whale", "water"}},
    Area{490, 150, {"Genie", "water"}}, Area{450, -140, {"Dinosaur", "nature"}}, Area{330, 40, {"Lion", "fire"}},
    Area{105, 70, {"Moai", "nature"}},  Area{420, -30, {"Octopus", "water"}},    Area{-200, -190, {"Saucer", "fire"}},
    Area{80, -150, {"Lion", "nature"}}, Area{230, 70, {"Tiger", "water"}},       Area{-70, 140, {"Dragon", "nature"}},
    Area{-350, 40, {"Moai", "fire"}},   Area{-340, 260, {"Mammoth", "fire"}},    Area{-150, 300, {"Whale", "nature"}},
    Area{35, 150, {"Genie", "fire"}},   Area{55, 280, {"Octopus", "nature"}},
};

// There are twelve chips for twenty areas, so the list starts over at area 13.
constexpr std::string_view kChips[] = {"rizuru", "duderuzadu", "janesonata", "vorazivod", "dovo",    "mattdion",
                                       "maxim",  "kirilo",     "nanki",      "b",         "withrow", "danyang"};

/// The relic stone of the boss's attribute: water 0, fire 1, nature 2.
std::string_view StoneOf(std::string_view attribute) {
    // Any attribute other than water and fire ends up as "2", a misspelt one included.
    return attribute == "water" ? "0" : attribute == "fire" ? "1" : "2";
}

void WriteBosses(TableWriter& table) {
    for (int number = 1; const Area& area : kAreas) {
        // The stage is a quarter of the first boss level: area 3 has boss level 60 and takes its
        // difficulty from stage 15. The last area, 20, reaches stage 100.
        const Difficulty difficulty = DifficultyAt(number * kBossLevelStep / 4);
        // The row leaves isBoss at its default of true, which brings the boss's portrait, larger
        // shadow and defence.
        AddEnemyRow(table, {.id = kBossIdBase + number,
                            .species = area.boss,
                            .health = difficulty.bossHealth,
                            .attack = difficulty.enemyAttack});
        ++number;
    }
}

void WriteAreas(TableWriter& table) {
    for (int number = 1; const Area& area : kAreas) {
        const std::string_view chip = kChips[static_cast<size_t>(number - 1) % std::size(kChips)];
        // The divisions are whole-number ones, so these values climb in steps. Areas 1 to 4 share
        // char_slot 1 and area 5 begins slot 2; area 7 gets a boss_lv_growth of 5, a chip_growth
        // of 2 and a stone_growth of 3.
        table.Add({
            {"id", number},
            {"max_wave", kMaxWave},
            {"exp", 40 * number},
            {"exp_growth", 4 * number},
            {"name_stage", fmt::format("name_delegate_stage_{}", number)},
            {"desc_stage", "desc_delegate_stage"},
            {"flag_sprite", "delegation_pin"},
            {"map_anchor_pos", fmt::format("({}, {})", area.x, area.y)},
            {"char_slot", 1 + (number - 1) / kAreasPerSlot},
            {"boss_id", kBossIdBase + number},
            {"boss_lv", kFirstBossLevel + kBossLevelStep * (number - 1)},
            {"boss_lv_growth", 2 + number / 2},
            {"chip_id", fmt::format(R"(["chip_{}"])", chip)},
            {"chip", 5 * number},
            {"chip_growth", 1 + number / 4},
            {"gacha_coupon_id", "gacha_coupon_char_chip10"},
            {"gacha_coupon_amount", 1 + number / 5},
            {"gacha_coupon_growth", 1},
            {"dia", 30 + 10 * number},
            {"stone_id", fmt::format(R"(["{}"])", StoneOf(area.boss.attribute))},
            {"stone", 5 * number},
            {"stone_growth", 1 + number / 3},
        });
        ++number;
    }
}

const GeneratedTable kBossTable("Enemy/delegation.csv", WriteBosses);
const GeneratedTable kAreaTable("Delegate/areas.csv", WriteAreas);

}  // namespace
}  // namespace asteron::tablegen
