/*
 * Tests the mission popup against both sides of the game: the client's tracker, which the rows are
 * drawn from, and the server behind the played game, which keeps counters of its own. A test
 * prepares the tracker, and the server where a claim is made, before it opens the popup, then
 * finds the mission's row and acts on it.
 */
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/mission_achievement_popup.h"
#include "quests/achievements/mission_views.h"
#include "server/shared/goals.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "tools/play/backend.h"

namespace asteron {
namespace {

using E::GoalType;

class MissionPopup : public PlayedGame {
protected:
    MissionPopup() : PlayedGame("mid") { Play("login"); }

    static AchievementManager& Tracker() { return AchievementManager::Instance(); }

    /// The first daily mission that the popup lists.
    static Row<AchievementData> FirstDaily() {
        for (const auto& [id, data] : Tracker().dailyMissionDataDic) {
            // The badge bingo's mission sits in the same dictionary but not in the popup, so a
            // test that picked it would find no row to tap.
            if (id != AchievementManager::kBadgeBingoMissionId) {
                return data;
            }
        }
        throw std::logic_error("no daily mission");
    }

    /// The client and the server both count the mission's goal as met twice over.
    void MeetGoal(const AchievementData& mission) {
        const int amount = mission.goal_amount * 2;
        // Both counters have to rise together: the client's makes the mission claimable on screen,
        // and the server keeps its own count of the same goal.
        Tracker().AddTrackingDataValue(mission.goal_type, mission.goal_value, amount);
        Server(
            [&](server::Context& context) { server::AddGoal(context, mission.goal_type, mission.goal_value, amount); });
    }

    void Server(const std::function<void(server::Context&)>& edit) {
        player.GetBackend().Server().Edit(PlayerInfo()->pid, edit);
    }

    int ServerMissionClears() {
        int counted = 0;
        // The edit runs before Server returns, so the local captured by reference is filled in
        // time.
        Server(
            [&](server::Context& context) { counted = server::GoalValue(context, GoalType::MISSION_CLEAR).ToInt(); });
        return counted;
    }

    static Ref<MissionView> RowOf(const std::string& id) {
        for (const Ref<MissionView>& row : Node::Root().GetComponentsInChildren<MissionView>()) {
            // The active check comes first, so hidden rows are passed over without a look at their
            // data.
            if (row->node->IsActive() && row->achievementData->id == id) {
                return row;
            }
        }
        return nullptr;
    }

    void Open() { Play("tap MenuButton\ntap AchievementButton\nwait-for DailyPage\nwait 0.5"); }
};

TEST_F(MissionPopup, AMissionWithoutAGoalIsDrawnFull) {
    AchievementData goalless = *FirstDaily();
    goalless.goal_amount = 0;
    // The changed copy replaces the mission under its own id before the popup opens, so the row is
    // built from it.
    Tracker().dailyMissionDataDic[goalless.id] = MakeRow(goalless);
    Open();
    const Ref<MissionView> row = RowOf(goalless.id);
    ASSERT_TRUE(row);
    // An amount of 0 leaves no ratio to draw, and the bar must then stand at 1.
    EXPECT_FLOAT_EQ(row->node->GetComponentInChildren<Slider>()->Value(), 1);
}

TEST_F(MissionPopup, ASecondTapDuringTheWaitClaimsNothingMore) {
    int sent = 0;
    const WatchedAction counted("mission_reward", [&](const server::Params&) { ++sent; });
    const Row<AchievementData> mission = FirstDaily();
    MeetGoal(*mission);
    const BigInteger clears = Tracker().GetPlayerGoalValue(GoalType::MISSION_CLEAR, "COUNT");
    // Both sides must start level, or the two checks for clears + 1 at the end could not both
    // hold.
    ASSERT_EQ(clears, ServerMissionClears());
    Open();

    const Ref<MissionView> row = RowOf(mission->id);
    ASSERT_TRUE(row);
    // No game time is played between the two taps, so the second comes while the first is still
    // waiting for its answer.
    row->OnRewardClick();
    row->OnRewardClick();
    Play("wait 1");
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(Tracker().IsCompletedDailyMissionData(mission));
    // One claim raises the count by one on each side; counting the second tap too would give
    // clears + 2.
    EXPECT_EQ(Tracker().GetPlayerGoalValue(GoalType::MISSION_CLEAR, "COUNT"), clears + 1);
    EXPECT_EQ(ServerMissionClears(), clears + 1);
}

}  // namespace
}  // namespace asteron
