#include <iterator>

#include "tools/table-gen/difficulty.h"
#include "tools/table-gen/enemy_row.h"

namespace asteron::tablegen {
namespace {

constexpr int kEnemyIdBase = 67000;
/// The gold land opens after stage 49, and each level after ten more stages of the road.
constexpr int kFirstUnlockStage = 50;
constexpr int kStagesPerLevel = 10;
constexpr int kLevels = (kLastStage - kFirstUnlockStage) / kStagesPerLevel + 1;

/// A stage boss takes a whole team of its stage about the time limit. Three of those heroes, with the full gauges that
/// the gold land gives them, beat a newly opened level in about two thirds of it, so a level can be won as soon as it
/// opens.
constexpr double kShareOfStageBoss = 0.4;
/// A win is worth that many kills of the road at the stage that opens it.
constexpr double kKillsOfGold = 150;

constexpr Species kOwners[] = {{"GoldGolem", "nature"}, {"GoldDragon", "fire"}, {"GoldWhale", "water"}};

int UnlockStage(int level) {
    return kFirstUnlockStage + (level - 1) * kStagesPerLevel;
}

void WriteEnemies(TableWriter& table) {
    for (int level = 1; level <= kLevels; ++level) {
        const Difficulty difficulty = DifficultyAt(UnlockStage(level));
        AddEnemyRow(table, {.id = kEnemyIdBase + level,
                            .species = kOwners[static_cast<size_t>(level - 1) % std::size(kOwners)],
                            .health = difficulty.bossHealth * kShareOfStageBoss,
                            .attack = difficulty.enemyAttack});
    }
}

void WriteLevels(TableWriter& table) {
    constexpr int kStageIdBase = 100000;
    for (int level = 1; level <= kLevels; ++level) {
        table.Add({
            {"id", level},
            {"unlock_stage", kStageIdBase + UnlockStage(level)},
            {"base_reward_gold", BigAmount(DifficultyAt(UnlockStage(level)).killGold * kKillsOfGold)},
            {"enemy_id", kEnemyIdBase + level},
        });
    }
}

const GeneratedTable kEnemyTable("Enemy/gold_land.csv", WriteEnemies);
const GeneratedTable kLevelTable("GoldLandInfo/levels.csv", WriteLevels);

}  // namespace
}  // namespace asteron::tablegen
