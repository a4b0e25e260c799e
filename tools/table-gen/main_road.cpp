/*
 * Builds two tables for the main road, one of enemies and one of stages, each by walking the
 * stages from 1 to kLastStage. The number of a stage fixes its region, its place there and its
 * waves, and through DifficultyAt its health, attack and gold. The tables are tied by ids alone: a
 * stage row names an enemy and a boss, and WriteEnemies adds their rows under the same bases. The
 * two writers share no variables, only the helpers and constants.
 */
#include <algorithm>
#include <iterator>

#include "tools/table-gen/difficulty.h"
#include "tools/table-gen/enemy_row.h"

namespace asteron::tablegen {
namespace {

// The quests in main_quests.cpp and the episodes in story.cpp add a stage's number to the same
// base, so all three have to change together.
constexpr int kStageIdBase = 100000;
// The enemy and the boss of a stage both add its number to their base, so the two ranges stay
// apart for up to 10000 stages.
constexpr int kEnemyIdBase = 10000;
constexpr int kBossIdBase = 20000;

constexpr int kStagesPerRegion = 10;
constexpr int kRareBossEvery = 3;
constexpr int kLastShortStage = 30;
constexpr int kShortStageWaves = 3;
constexpr int kLongStageWaves = 5;
constexpr int kKillsBeforeBoss = 10;
constexpr int kSteepestWaveGrowth = 20;
constexpr int kMapStep = 12;

constexpr double kEnemiesPerBossHealth = 10;
constexpr double kBossAttackFactor = 3;
constexpr double kKillsPerClearReward = 5;

struct Region {
    std::string_view name;
    int mapX;
    int mapY;
    Species enemies[5];
    Species commonAndRareBoss[2];
};

// The main hero is of water: the road opens with fire, and the first nature boss (stage 3) asks for upgrades.
constexpr Region kRegions[] = {
    {"forest",
     -620,
     -220,
     {{"Boar", "fire"}, {"Frog", "water"}, {"Mushroom", "nature"}, {"Fox", "fire"}, {"Snail", "water"}},
     {{"Tiger", "fire"}, {"Gorilla", "nature"}}},
    {"desert",
     -330,
     170,
     {{"Scorpion", "fire"}, {"Cactus", "nature"}, {"Camel", "water"}, {"Lizard", "nature"}, {"Beetle", "fire"}},
     {{"Lion", "fire"}, {"Genie", "water"}}},
    {"snow",
     -40,
     300,
     {{"Snowman", "water"}, {"Wolf", "nature"}, {"Seal", "water"}, {"Owl", "nature"}, {"Goat", "fire"}},
     {{"Mammoth", "nature"}, {"Whale", "water"}}},
    {"volcano",
     120,
     -240,
     {{"Flame", "fire"}, {"Bat", "nature"}, {"Imp", "fire"}, {"Crab", "water"}, {"Bomb", "fire"}},
     {{"Dragon", "fire"}, {"Dinosaur", "nature"}}},
    {"ruins",
     420,
     -40,
     {{"Ghost", "water"}, {"Skull", "fire"}, {"Spider", "nature"}, {"Zombie", "nature"}, {"Pumpkin", "fire"}},
     {{"Moai", "nature"}, {"Ogre", "fire"}}},
    {"starfield",
     660,
     260,
     {{"Alien", "nature"}, {"Robot", "fire"}, {"Squid", "water"}, {"Comet", "water"}, {"Microbe", "nature"}},
     {{"Octopus", "water"}, {"Saucer", "fire"}}},
};

// Stages count from 1, hence the minus one: stage 10 gives 9 / 10 = 0, still the forest, and stage
// 11 gives the desert. After the sixth region the road starts over, so stage 61 is in the forest
// again.
const Region& RegionOf(int stage) {
    return kRegions[static_cast<size_t>((stage - 1) / kStagesPerRegion) % std::size(kRegions)];
}

int PlaceInRegion(int stage) {
    return (stage - 1) % kStagesPerRegion;
}

int WavesOf(int stage) {
    return stage <= kLastShortStage ? kShortStageWaves : kLongStageWaves;
}

/// Percent for each wave, such that the last wave of a stage stays below the first of the next.
int WaveGrowth(int stage, double Difficulty::* value) {
    // The rise to the next stage is spread over the waves, rounded down and capped. A rise of 0.5
    // over 5 waves gives 10 percent for each, while 1.5 would give 30 and is cut to 20. The last
    // stage looks ahead too, so DifficultyAt is also asked for kLastStage + 1.
    const double rise = DifficultyAt(stage + 1).*value / DifficultyAt(stage).*value - 1;
    return std::min(static_cast<int>(rise * 100 / WavesOf(stage)), kSteepestWaveGrowth);
}

void AddEnemy(TableWriter& table, int stage, const Species& species, bool isBoss) {
    const Difficulty difficulty = DifficultyAt(stage);
    // Both kinds are measured by the boss's health: a common enemy gets a tenth of it. A boss
    // attacks with three times enemyAttack. The growths are percentages, so one value suits both.
    AddEnemyRow(table, {.id = (isBoss ? kBossIdBase : kEnemyIdBase) + stage,
                        .species = species,
                        .isBoss = isBoss,
                        .health = difficulty.bossHealth / (isBoss ? 1 : kEnemiesPerBossHealth),
                        .attack = difficulty.enemyAttack * (isBoss ? kBossAttackFactor : 1),
                        .healthGrowth = WaveGrowth(stage, &Difficulty::bossHealth),
                        .attackGrowth = WaveGrowth(stage, &Difficulty::enemyAttack),
                        .exp = stage});
}

void WriteEnemies(TableWriter& table) {
    for (int stage = 1; stage <= kLastStage; ++stage) {
        const Region& region = RegionOf(stage);
        const int place = PlaceInRegion(stage);
        // Five enemies fill ten stages, so each comes twice: the Boar at stages 1 and 6.
        AddEnemy(table, stage, region.enemies[static_cast<size_t>(place) % std::size(region.enemies)], false);
        // The rare boss holds the third, sixth and ninth stage of a region. The count restarts
        // with the region, so after stage 9 the next one is at stage 13.
        AddEnemy(table, stage, region.commonAndRareBoss[(place + 1) % kRareBossEvery == 0 ? 1 : 0], true);
    }
}

/// The stages of a region zigzag eastwards from its place on the lobby's map.
std::string MapAnchor(int stage) {
    const Region& region = RegionOf(stage);
    const int place = PlaceInRegion(stage);
    // Every second stage stands one step higher. Stage 12 has place 1 in the desert, which gives
    // (-318, 182). When the regions repeat, so do the anchors: stage 61 lies on stage 1.
    return fmt::format("({}, {})", region.mapX + place * kMapStep, region.mapY + place % 2 * kMapStep);
}

void WriteStages(TableWriter& table) {
    for (int stage = 1; stage <= kLastStage; ++stage) {
        const std::string_view region = RegionOf(stage).name;
        const double killGold = DifficultyAt(stage).killGold;
        // The division drops the rest: stage 25 gives 10 + 2 = 12, and the range becomes [12,24].
        const int leastDia = 10 + stage / 10;
        table.Add({
            {"id", kStageIdBase + stage},
            {"mode_type", "battle"},
            {"max_wave", WavesOf(stage)},
            {"boss_wave_count", kKillsBeforeBoss},
            {"enemy_exp", stage},
            {"name_stage", fmt::format("name_region_{}", region)},
            {"desc_stage", fmt::format("desc_region_{}", region)},
            {"background_sprite", fmt::format("bg_{}", region)},
            {"flag_sprite", fmt::format("flag_{}", region)},
            {"map_anchor_pos", MapAnchor(stage)},
            {"require_lv", 1},
            {"enemy_id", kEnemyIdBase + stage},
            {"boss_id", kBossIdBase + stage},
            {"enemy_gold", BigAmount(killGold)},
            {"enemy_gold_growth", WaveGrowth(stage, &Difficulty::killGold)},
            {"enemy_equip_coin", 1 + stage / 5},
            {"reward_gold", BigAmount(killGold * kKillsPerClearReward)},
            {"reward_chip_id", ""},
            {"reward_chip", "[]"},
            {"reward_dia", fmt::format("[{},{}]", leastDia, 2 * leastDia)},
            {"unlock_char_value", ""},
        });
    }
}

const GeneratedTable kEnemies("Enemy/main_road.csv", WriteEnemies);
const GeneratedTable kStages("Stage/main_road.csv", WriteStages);

}  // namespace
}  // namespace asteron::tablegen
