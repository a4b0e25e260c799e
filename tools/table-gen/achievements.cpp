/*
 * Writes the achievement table from a list of chains, each one goal with rising targets.
 * WriteAchievements numbers the chains by their place in the list, and WriteChain turns every
 * target into a row that names the row after it. Ids come from these positions alone, so the order
 * of chains and targets is part of the data.
 */
#include <vector>

#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {
namespace {

// Added to a stage number to give the goal value: stage 15 becomes "100015".
constexpr int kStageIdBase = 100000;
// Multiplied by the step, so the first step pays 20, the third 60 and the last of the 17 stage
// steps 340.
constexpr int kDiaPerStep = 20;

/// The targets of a STAGE_CLEAR chain are stage numbers.
struct Chain {
    // Goes into the text key that all steps of the chain share, such as desc_achievement_kill, so
    // a new name needs a text under the new key.
    std::string_view name;
    std::string_view goalType;
    // Left empty for STAGE_CLEAR, where WriteChain works it out for each step.
    std::string_view goalValue;
    // A target's position is its step number: one put in the middle shifts the ids of all later
    // steps, so a chain grows at its end.
    std::vector<int> targets;
};

// A chain's place is part of its ids, which the accounts store: add new chains at the end.
const Chain kChains[] = {
    {"stage", "STAGE_CLEAR", "", {3, 5, 10, 15, 20, 30, 40, 50, 75, 100, 125, 150, 200, 250, 300, 350, 400}},
    {"kill", "KILL_ENEMY", "COUNT", {20, 100, 500, 1000, 3000, 10000, 30000, 100000, 300000, 1000000}},
    {"boss", "KILL_ENEMY_BOSS", "COUNT", {3, 10, 30, 100, 200, 500, 1000, 2000, 5000}},
    {"account_level", "PLAYER_STATUS", "LEVEL", {5, 10, 20, 30, 50, 75, 100, 150, 200, 300}},
    {"heroes", "COLLECT_CHARACTER", "COUNT", {2, 3, 5, 7, 10, 13}},
    {"stats", "STAT_UPGRADE", "COUNT", {100, 1000, 5000, 20000, 100000, 300000, 1000000, 2000000}},
    {"hero_levels", "CHAR_UPGRADE", "COUNT", {5, 25, 100, 250, 500, 1000, 2500, 5000}},
    {"grades", "CHAR_SYNTH_UPGRADE", "COUNT", {1, 3, 5, 10, 20, 30, 50}},
    {"gacha", "GACHA", "GACHA", {1, 10, 30, 100, 300, 1000}},
    {"equip_levels", "EQUIP_LEVEL_UPGRADE", "COUNT", {10, 50, 200, 1000, 3000, 10000}},
    {"compose", "EQUIP_COMPOSE", "COUNT", {1, 10, 50, 200, 1000}},
    {"relic_levels", "RELIC_LEVEL_UPGRADE", "COUNT", {1, 10, 50, 200, 500}},
    {"card_levels", "CARD_LEVEL_UPGRADE", "COUNT", {5, 25, 100, 500}},
    {"jobs", "QUEST_UPGRADE", "COUNT", {5, 20, 60, 100, 200, 300, 400}},
    {"delegate", "DELEGATE", "COUNT", {1, 5, 20, 50, 100, 300}},
    {"tower", "RUSH_TOWER", "COUNT", {1, 10, 30, 100, 300}},
    {"gold_land", "DUNGEON_CLEAR", "GOLD_LAND", {1, 10, 30, 100, 300}},
    {"pvp", "PVP_WIN", "COUNT", {1, 10, 30, 100, 300, 1000}},
    {"pet_levels", "PET_LEVEL_UPGRADE", "COUNT", {5, 25, 100, 500}},
    {"missions", "MISSION_CLEAR", "COUNT", {5, 20, 50, 150, 500, 1500}},
};

void WriteChain(TableWriter& table, int number, const Chain& chain) {
    // Chain 2, step 3 becomes "ACHGE02003". The padding keeps ids equally long up to 99 chains and
    // 999 steps.
    const auto stepId = [number](int step) { return fmt::format("ACHGE{:02}{:03}", number, step); };
    // A stage chain names the stage in goal_value and asks for one clear. The others put the
    // target into goal_amount, so the second step of "kill" has "COUNT" and 100.
    const bool isStages = chain.goalType == "STAGE_CLEAR";
    // Steps count from 1, targets from 0. The last step gets an empty next_step, which ends the
    // chain.
    for (int step = 1; step <= std::ssize(chain.targets); ++step) {
        const int target = chain.targets[step - 1];
        table.Add({
            {"id", stepId(step)},
            {"desc_text", fmt::format("desc_achievement_{}", chain.name)},
            {"type", "general"},
            {"order", step},
            {"next_step", step < std::ssize(chain.targets) ? stepId(step + 1) : ""},
            {"goal_type", chain.goalType},
            {"goal_value", isStages ? std::to_string(kStageIdBase + target) : std::string(chain.goalValue)},
            {"goal_amount", isStages ? 1 : target},
            {"rewards", fmt::format(R"([{{"reward_type":"currency","reward_value":"dia","reward_amount":{}}}])",
                                    kDiaPerStep * step)},
        });
    }
}

void WriteAchievements(TableWriter& table) {
    int number = 0;
    for (const Chain& chain : kChains) {
        // Raised before the call, so the first chain is number 1.
        WriteChain(table, ++number, chain);
    }
}

const GeneratedTable kAchievements("Achievement/chains.csv", WriteAchievements);

}  // namespace
}  // namespace asteron::tablegen
