/*
 * Feeds the counting manager a server answer and checks which kills it counts for the player's
 * stage and skein state, and how spending ends.
 */
#include <gmock/gmock.h>

#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"
#include "items/counting/player_counting_manager.h"

namespace asteron {
namespace {

using enum CountingType;

int CountOf(CountingType type) {
    BigInteger count;
    EXPECT_TRUE(PlayerCountingManager::TryGetCount(type, count));
    return count.ToInt();
}

TEST(PlayerCounting, SkeinKillsCountOnlyFromStage60WithSkeins) {
    // One count comes as a string and the other as a number, and both must be read.
    const Json answer =
        Json::Parse(R"({"player_counting": {"kill_count_for_skein": "40", "kill_count_for_stage_pet": 7}})");
    const struct {
        const char* stage;
        bool isSkein;
        // When the gate is open, the answer's 40 plus one kill makes 41; when shut, even the 40
        // reads as 0.
        int kills;
    } cases[] = {{"100059", true, 0}, {"100060", false, 0}, {"100060", true, 41}};
    for (const auto& [stage, isSkein, kills] : cases) {
        NetDataUtil::PlayerId = PutRow(PlayerInfoData{.pid = "me", .playable_stage = stage, .is_skein = isSkein})->pid;
        PlayerCountingManager::Instance().InitFromAnswer(answer);
        PlayerCountingManager::AddCount(KILL_ENEMY_FOR_SKEIN, 1);
        EXPECT_EQ(CountOf(KILL_ENEMY_FOR_SKEIN), kills);
        EXPECT_EQ(CountOf(KILL_ENEMY_FOR_STAGE_PET), 7);
    }
    // Spending 100 out of 41 stops at 0.
    PlayerCountingManager::UseCount(KILL_ENEMY_FOR_SKEIN, 100);
    EXPECT_EQ(CountOf(KILL_ENEMY_FOR_SKEIN), 0);
    ClientStore().Clear();
}

}  // namespace
}  // namespace asteron
