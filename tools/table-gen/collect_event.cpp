// The collect event's dungeon with its enemies and boxes, and the steps of its two passes.
#include <fmt/ranges.h>

#include "tools/table-gen/difficulty.h"
#include "tools/table-gen/enemy_row.h"

namespace asteron::tablegen {
namespace {

// Dungeon 1 takes enemy ids 69010 to 69014, and its odds take priorities 69010 to 69015. Both go
// up in steps of ten per dungeon, so neither may use more than ten numbers.
constexpr int kEnemyIdBase = 69000;
constexpr int kOddsIdBase = 69000;
constexpr int kIdsPerDungeon = 10;
constexpr int kBoxesPerClear = 5;

/// Shares of the health of the boss of the dungeon's stage.
constexpr double kMinionHealth = 0.12;
// With four minions at 0.12 each, a whole dungeon holds 1.18 times the health of the stage's boss.
constexpr double kBossHealth = 0.7;
constexpr double kKillsPerGoldPrize = 20;

struct Dungeon {
    /// The stage of the main road that is as hard.
    int stage;
    int neededClears;
    int equipId;
    Species boss;
};

// The position, counted from 1, becomes the dungeon's number and with it the ids, the box key and
// the value of the card prize. A dungeon inserted in the middle renumbers those after it.
constexpr Dungeon kDungeons[] = {
    {3, 0, 1002, {"Tiger", "fire"}},         {12, 1, 2004, {"Gorilla", "nature"}},
    {25, 3, 3005, {"Whale", "water"}},       {55, 6, 4007, {"Lion", "fire"}},
    {100, 10, 1008, {"Mammoth", "nature"}},  {160, 15, 2009, {"Octopus", "water"}},
    {220, 20, 3010, {"Dinosaur", "nature"}}, {300, 30, 4011, {"Dragon", "fire"}},
};

constexpr Species kMinions[] = {{"Frog", "water"}, {"Fox", "fire"}, {"Owl", "nature"}, {"Crab", "water"}};

// Gives the four writers below the same numbering from 1, so that the ids and keys they build
// separately still match across their tables.
template <class Write>
void ForEachDungeon(Write write) {
    int number = 0;
    for (const Dungeon& dungeon : kDungeons) {
        write(++number, dungeon);
    }
}

// Joins three tables: the dungeon's reward names this key, the box is stored under it, and the
// odds of its prizes refer to it.
std::string BoxKey(int number) {
    return fmt::format("EGG_BOX_{}", number);
}

std::string Items(std::string_view type, std::string_view value, int amount) {
    return fmt::format(R"([{{"item_type":"{}","item_value":"{}","item_amount":{}}}])", type, value, amount);
}

/// The boss follows the minions.
int EnemyId(int number, size_t place) {
    // Places 0 to 3 are minions and place 4 is the boss, so the boss of dungeon 2 is 69024.
    return kEnemyIdBase + number * kIdsPerDungeon + static_cast<int>(place);
}

void WriteDungeons(TableWriter& table) {
    ForEachDungeon([&](int number, const Dungeon& dungeon) {
        std::vector<std::string> enemyIds;
        // The bound is inclusive on purpose: the place one past the last minion belongs to the
        // boss.
        for (size_t place = 0; place <= std::size(kMinions); ++place) {
            enemyIds.push_back(fmt::format(R"("{}")", EnemyId(number, place)));
        }
        table.Add({
            {"id", fmt::format("EGG_DUNGEON_{}", number)},
            {"priority", number},
            {"enemy_ids", fmt::format("[{}]", fmt::join(enemyIds, ","))},
            {"need_play_count", dungeon.neededClears},
            {"reward_json", Items("randombox", BoxKey(number), kBoxesPerClear)},
            {"reward_icon_name", fmt::format("egg_box_{}", number)},
        });
    });
}

void WriteEnemies(TableWriter& table) {
    ForEachDungeon([&](int number, const Dungeon& dungeon) {
        const Difficulty difficulty = DifficultyAt(dungeon.stage);
        for (size_t place = 0; place <= std::size(kMinions); ++place) {
            // This test also guards the array, as kMinions has no element at the boss's place. For
            // dungeon 1, on stage 3 with a boss health of 6300, the boss gets 4410 and a minion
            // 756; both hit equally hard.
            const bool isBoss = place == std::size(kMinions);
            AddEnemyRow(table, {.id = EnemyId(number, place),
                                .species = isBoss ? dungeon.boss : kMinions[place],
                                .isBoss = isBoss,
                                .health = difficulty.bossHealth * (isBoss ? kBossHealth : kMinionHealth),
                                .attack = difficulty.enemyAttack});
        }
    });
}

void WriteBoxes(TableWriter& table) {
    ForEachDungeon([&](int number, const Dungeon&) {
        table.Add({{"key", BoxKey(number)},
                   {"name_text_id", "name_egg_box"},
                   {"desc_text_id", "desc_egg_box"},
                   {"icon_name", "egg_box"}});
    });
}

void WriteOdds(TableWriter& table) {
    ForEachDungeon([&](int number, const Dungeon& dungeon) {
        // The lambda below advances this counter with each prize, so the order of the calls sets
        // the priorities.
        int id = kOddsIdBase + number * kIdsPerDungeon;
        const auto add = [&](int percent, std::string_view type, std::string_view value, double amount) {
            table.Add({{"key", BoxKey(number)},
                       {"reward_type", type},
                       {"reward_value", value},
                       {"reward_amount", BigAmount(amount)},
                       {"prob", percent},
                       {"priority", id++}});
        };
        // The six percentages add up to 100, so a change to one has to be balanced in another.
        // Dungeon 1 offers 24000 gold (1200 a kill, times 20), 10 dia, 60 equip_coin or 5 skein,
        // or else a single item or card.
        add(30, "currency", "gold", DifficultyAt(dungeon.stage).killGold * kKillsPerGoldPrize);
        add(20, "currency", "dia", 5 + 5 * number);
        add(20, "currency", "equip_coin", 20 * dungeon.stage);
        add(10, "currency", "skein", 5 * number);
        add(12, "equip", std::to_string(dungeon.equipId), 1);
        add(8, "card", std::to_string(number), 1);
    });
}

// The key serves as event id and goal value as well, and with a two-digit step added it makes the
// key of each row, such as EGG_PASS_SOLO_01.
void AddPass(TableWriter& table, std::string_view key, std::string_view goalType, std::initializer_list<int> goals) {
    int step = 0;
    for (const int goal : goals) {
        // The step is raised here, before the row uses it. Step 1 gives 30 dia free and 200 dia
        // paid; step 2 gives 400 equip_coin free and 100 skein paid.
        const bool isOdd = ++step % 2 == 1;
        table.Add({
            {"key", fmt::format("{}_{:02}", key, step)},
            {"event_id", key},
            {"priority", step},
            {"goal_type", goalType},
            {"goal_value", key},
            {"goal_amount", goal},
            {"desc_text_id", "desc_pass_goal_eggs"},
            {"reward_json", isOdd ? Items("currency", "dia", 30 * step) : Items("currency", "equip_coin", 200 * step)},
            {"paid_reward_json", isOdd ? Items("currency", "dia", 200 * step) : Items("currency", "skein", 50 * step)},
        });
    }
}

void WritePassSteps(TableWriter& table) {
    AddPass(table, "EGG_PASS_TOGETHER", "COLLECT_EVENT_ALL", {10000, 30000, 50000, 60000, 70000, 80000, 90000, 100000});
    AddPass(table, "EGG_PASS_SOLO", "COLLECT_EVENT", {100, 300, 600, 1000, 2000, 4000, 7000, 10000});
}

const GeneratedTable kDungeonTable("CollectEventDungeonInfo/eggs.csv", WriteDungeons);
const GeneratedTable kEnemies("Enemy/collect_event.csv", WriteEnemies);
const GeneratedTable kBoxes("RandomBox/collect_event.csv", WriteBoxes);
const GeneratedTable kOdds("RandomBoxProb/collect_event.csv", WriteOdds);
const GeneratedTable kPassSteps("PassEventReward/collect_event.csv", WritePassSteps);

}  // namespace
}  // namespace asteron::tablegen
