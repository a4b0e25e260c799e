// The main quest chain: the stages to clear, and between them lessons on each feature as soon as it has opened.

#include <algorithm>
#include <cctype>
#include <iterator>

#include "tools/table-gen/difficulty.h"
#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {
namespace {

constexpr int kStageIdBase = 100000;
constexpr int kFirstLessonDia = 30;
constexpr int kFirstChoreStage = 70;
constexpr int kStagesPerChore = 10;

/// An amount of 0 stands for the usual dia of that stage.
struct Reward {
    std::string_view type = "currency";
    std::string_view value = "dia";
    int amount = 0;
};

struct Quest {
    /// It comes once this stage is cleared.
    int afterStage;
    std::string_view goal;
    int amount;
    /// The key of its counter. The server checks the quests that have one.
    std::string counter = {};
    Reward reward = {};
};

constexpr Reward kHeroB{"hero", "1000", 1};
constexpr Reward kHeroPearl{"hero", "200", 1};

constexpr Reward Coins(int amount) {
    return {"currency", "albacoin", amount};
}

constexpr Reward EquipCoins(int amount) {
    return {"currency", "equip_coin", amount};
}

constexpr Reward Dia(int amount) {
    return {"currency", "dia", amount};
}

// A lesson that costs something follows one that pays for it.
const Quest kLessons[] = {
    {0, "KILL_ENEMY", 5, "COUNT"},
    {0, "RIZURU_ATTACK_STAT", 5},
    {0, "FIRST_BOSS_KILL", 1},
    {0, "SET_NICK", 1},
    {1, "RIZURU_ATTACK_STAT", 30},
    {1, "ACTIVE_AUTO_FEVER", 1},
    {1, "ACHIEVEMENT_CLEAR", 1, "COUNT", kHeroB},
    {1, "TEAM_B", 1},
    {2, "ACTIVE_BUFF", 1},
    {2, "BATTLE_SPEED_LEVEL", 2},
    {2, "RIZURU_ATTACK_STAT", 100},
    {3, "STORY_CLEAR", 1, "200001", kHeroPearl},
    {3, "TEAM_PEARL", 1},
    {3, "RIZURU_LEVEL", 2},
    {4, "KILL_ENEMY", 150, "COUNT", Coins(10)},
    {4, "QUEST_UPGRADE", 1, "COUNT"},
    {4, "QUEST_UPGRADE", 5, "COUNT"},
    {5, "B_LEVEL", 3},
    {5, "PEARL_LEVEL", 3},
    {5, "FEVER_LEVEL", 2},
    {6, "MISSION_CLEAR", 1, "COUNT", Coins(30)},
    {6, "COLLEAGUE_ATTACK_LEVEL", 2},
    {7, "BUY_PRODUCT", 1, "FREE_DIA", Dia(200)},
    {8, "QUEST_UPGRADE", 20, "COUNT"},
    {8, "TEAM_TOTAL_LEVEL_COUNT", 20, {}, Dia(300)},
    {9, "GACHA", 1, "EQUIP_GACHA_COUNT"},
    {9, "EQUIP_ITEM", 1, {}, EquipCoins(1000)},
    {10, "EQUIP_UPGRADE_ALL_COUNT", 3},
    {10, "RIZURU_LEVEL", 10, {}, Dia(200)},
    {11, "PLAYER_STATUS", 10, "LEVEL"},
    {11, "ACHIEVEMENT_CLEAR", 10, "COUNT", Dia(500)},
    {12, "GACHA", 5, "EQUIP_GACHA_COUNT", EquipCoins(2000)},
    {13, "BATTLE_SPEED_LEVEL", 4},
    {13, "TEAM_TOTAL_LEVEL_COUNT", 45},
    {14, "KILL_ENEMY", 1000, "COUNT", Coins(60)},
    {15, "FEVER_LEVEL", 4},
    {15, "COLLEAGUE_ATTACK_LEVEL", 4},
    {16, "DELEGATE", 1},
    {17, "QUEST_UPGRADE", 40, "COUNT"},
    {18, "PVP_WIN", 1, "COUNT", Dia(500)},
    {19, "EQUIP_UPGRADE_GLOVE", 5},
    {20, "EQUIP_COMPOSE", 1, "COUNT"},
    {20, "RIZURU_LEVEL", 30},
    {22, "MISSION_CLEAR", 5, "COUNT"},
    {24, "RIZURU_LEVEL", 50, {}, {"chip", "chip_rizuru", 30}},
    {26, "GACHA", 1, "CHAR_CHIP_GACHA_COUNT", {"card", "1", 1}},
    {26, "CARD_LEVEL_UP", 1},
    {26, "RIZURU_LEVEL", 51, {}, Dia(300)},
    {28, "B_LEVEL", 50, {}, {"stone", "1", 100}},
    {28, "PEARL_LEVEL", 50, {}, {"stone", "2", 100}},
    {30, "RUSH_TOWER", 1, "COUNT"},
    {34, "EQUIP_UPGRADE_BODY_ARMOR", 10},
    {36, "EQUIP_UPGRADE_EYEWEAR", 10},
    {36, "GACHA", 1, "RELIC_GACHA_COUNT", {"stone", "0", 100}},
    {38, "RELIC_LEVEL_UP", 1},
    {38, "EQUIP_UPGRADE_IN_EAR", 10},
    {40, "RUSH_TOWER", 3, "COUNT", Dia(1000)},
    {42, "GACHA", 5, "CHAR_CHIP_GACHA_COUNT"},
    {44, "BATTLE_SPEED_LEVEL", 10},
    {46, "TEAM_TOTAL_COUNT", 4},
    {48, "CARD_LEVEL_UP", 5},
    {50, "PVP_WIN", 5, "COUNT"},
    {52, "QUEST_UPGRADE", 100, "COUNT"},
    {54, "FEVER_LEVEL", 10},
    {56, "COLLEAGUE_ATTACK_LEVEL", 10},
    {58, "TEAM_TOTAL_LEVEL_COUNT", 280},
    {65, "TEAM_TOTAL_COUNT", 5},
    {300, "GACHA", 1, "PET_GACHA_COUNT"},
};

/// Once the lessons are over, these take turns, with targets that a player of that stage has nearly met.
Quest Chore(int stage) {
    const Quest chores[] = {
        {stage, "KILL_ENEMY", 100 * stage, "COUNT"},
        {stage, "RIZURU_LEVEL", stage + stage * stage / 200},
        {stage, "EQUIP_UPGRADE_ALL_COUNT", stage},
        {stage, "QUEST_UPGRADE", 100 + stage / 2, "COUNT"},
        {stage, "ACHIEVEMENT_CLEAR", 25 + stage / 10, "COUNT"},
        {stage, "RELIC_LEVEL_UP", stage / 10},
        {stage, "RUSH_TOWER", stage / 10, "COUNT"},
    };
    return chores[(stage - kFirstChoreStage) / kStagesPerChore % std::size(chores)];
}

/// Every stage at first, then every second, then every fifth.
bool IsMilestone(int stage) {
    constexpr int kLastSingleStage = 20;
    constexpr int kLastPairedStage = 60;
    return stage <= kLastSingleStage || stage % (stage <= kLastPairedStage ? 2 : 5) == 0;
}

/// Each gacha has a description of its own.
std::string DescriptionId(const Quest& quest) {
    std::string id = fmt::format("desc_main_quest_{}", quest.goal == "GACHA" ? quest.counter : quest.goal);
    std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return id;
}

void WriteQuest(TableWriter& table, int number, const Quest& quest) {
    table.Add({
        {"id", number},
        {"desc_text", DescriptionId(quest)},
        {"only_client_check", quest.counter.empty()},
        {"goal_type", quest.goal},
        {"goal_value", quest.counter},
        {"goal_amount", quest.amount},
        {"reward_type", quest.reward.type},
        {"reward_value", quest.reward.value},
        {"reward_amount", quest.reward.amount > 0 ? quest.reward.amount : kFirstLessonDia + quest.afterStage / 5 * 10},
    });
}

// The last stage is fought again and again, and never counts as cleared.
void WriteMainQuests(TableWriter& table) {
    int number = 0;
    for (int stage = 0; stage < kLastStage; ++stage) {
        if (stage > 0 && IsMilestone(stage)) {
            WriteQuest(table, ++number, {stage, "STAGE_CLEAR", 1, std::to_string(kStageIdBase + stage)});
        }
        for (const Quest& lesson : kLessons) {
            if (lesson.afterStage == stage) {
                WriteQuest(table, ++number, lesson);
            }
        }
        if (stage >= kFirstChoreStage && stage % kStagesPerChore == 0) {
            WriteQuest(table, ++number, Chore(stage));
        }
    }
}

const GeneratedTable kMainQuests("MainQuest.csv", WriteMainQuests);

}  // namespace
}  // namespace asteron::tablegen
