/*
 * Checks how the achievement manager works out, from rows, cleared records and kill counters,
 * which step of a chain to show and which rewards can be claimed. Tests that need rows put them in
 * the client store first and then call Load, which hands the manager its JSON before InitData. The
 * manager is a singleton, so the fixture only holds a reference to it.
 */
#include "quests/achievements/achievement_manager.h"

#include <gmock/gmock.h>

#include "core/schema/rows/quests.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

using E::AchievementType;
using E::GoalType;
using testing::ElementsAre;

class Tracker : public testing::Test {
protected:
    // The store does not belong to the fixture, so rows left in it would still be there for the
    // next test.
    ~Tracker() override { ClientStore().Clear(); }

    static Row<AchievementData> Add(const std::string& id, AchievementType type, const std::string& next = {}) {
        return PutRow(AchievementData{.id = id,
                                      .type = type,
                                      .next_step = next,
                                      .goal_type = GoalType::KILL_ENEMY,
                                      .goal_value = "COUNT",
                                      .goal_amount = 15});
    }

    static Json State(const char* id, int start) {
        return Json::Object(
            {{"quest_id", id}, {"goal_type", "KILL_ENEMY"}, {"goal_value", "COUNT"}, {"goal_start_amount", start}});
    }

    /// The player has 55 kills.
    void Load(std::vector<std::string> clearedIds, const Json& states = Json::Array()) {
        Json cleared = Json::Array();
        for (const std::string& id : clearedIds) {
            cleared.Add(Json::Object({{"achievement_id", id}}));
        }
        // The kill counter comes under a lower-case key and as a string; the claims below hold
        // only if it is read as 55 for KILL_ENEMY.
        manager.InitJsonData(cleared, Json::Parse(R"({"kill_enemy": {"COUNT": "55"}, "NO_GOAL": {"COUNT": 1}})"),
                             states);
        manager.InitData();
    }

    AchievementManager& manager = AchievementManager::Instance();
};

TEST_F(Tracker, ShowsEachChainByItsFirstOpenStepAndFinishedChainsLast) {
    const auto finished = Add("ACHGE01001", AchievementType::general);
    Add("ACHGE02001", AchievementType::general, "ACHGE02002");
    const auto open = Add("ACHGE02002", AchievementType::general, "ACHGE02003");
    Add("ACHGE02003", AchievementType::general);
    Add("OTHER01001", AchievementType::general);
    Load({"ACHGE01001", "ACHGE02001"});

    // ACHGE02001 is cleared, so its chain shows ACHGE02002 and holds ACHGE02003 back. OTHER01001
    // is a general row too, yet gets no entry.
    EXPECT_THAT(manager.curAchievementDataDic.Keys(), ElementsAre("ACHGE02002", "ACHGE01001"));
    EXPECT_TRUE(manager.IsEnabledClearMission(open));
    EXPECT_FALSE(manager.IsEnabledClearMission(finished));
    EXPECT_EQ(manager.GetNextAchievementData(open)->id, "ACHGE02003");
    EXPECT_FALSE(manager.GetNextAchievementData(finished));
}

TEST_F(Tracker, AKnownRecordDoesNotHideTheOnesAfterIt) {
    Load({"B"});
    manager.AddClearAchievementInfoList({{.achievement_id = "A"}, {.achievement_id = "B"}, {.achievement_id = "C"}});
    // B keeps its place from Load, and the new records follow in the order they came.
    EXPECT_THAT(manager.clearPlayerAchievementInfoDic.Keys(), ElementsAre("B", "A", "C"));
}

TEST_F(Tracker, AMissionCountsFromItsStartUntilItsRewardIsTaken) {
    const auto reached = Add("ACHDY01001", AchievementType::daily);
    const auto oneShort = Add("ACHDY01002", AchievementType::daily);
    const auto withoutState = Add("ACHDY01003", AchievementType::daily);
    // With 55 kills, a start of 40 gives 15 of the 15 asked for, and a start of 41 gives 14.
    Load({}, Json::Array({State("ACHDY01001", 40), State("ACHDY01002", 41)}));
    // An empty list must leave the states given to Load in force, or the next check would fail.
    manager.InitPlayerDailyMissionInfoJsonData(Json::Array());

    EXPECT_TRUE(manager.IsEnabledClearMission(reached));
    EXPECT_FALSE(manager.IsEnabledClearMission(oneShort));
    manager.AddTrackingDataValue(GoalType::KILL_ENEMY, "COUNT", 1);
    EXPECT_TRUE(manager.IsEnabledClearMission(oneShort));

    // Two rewards are reported as taken but the count below is 1, because a mission that had no
    // state gains none from the report.
    manager.ReplaceMissionStates(
        {{.quest_id = reached->id, .reward_received = true}, {.quest_id = withoutState->id, .reward_received = true}});
    EXPECT_FALSE(manager.IsEnabledClearMission(reached));
    EXPECT_FALSE(manager.IsEnabledClearMission(withoutState));
    EXPECT_EQ(manager.GetCompletedDailyMissionCount(), 1);
}

}  // namespace
}  // namespace asteron
