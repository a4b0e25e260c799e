/*
 * Drives the notice dots of the mission pages and of the HUD button on a logged-in account whose
 * pages hold only the rows a test adds. A test fills the pages, begins missions at the present
 * kill count, meets them by adding kills, and calls RefreshAll before it looks at the dots. A dot
 * is a stored flag, so a change in the tracker shows only after a refresh.
 */
#include <gmock/gmock.h>

#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "quests/achievements/achievement_manager.h"
#include "tests/support/played_game.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

using E::AchievementType;
using E::GoalType;

/// On a logged-in account the three pages are given rows of their own, each asking for 15 kills more than the player
/// had when the missions began.
class MissionDots : public PlayedGame {
protected:
    MissionDots() : PlayedGame("mid") {
        Play("login");
        // Rows left from the login could light dots by themselves, so the pages are emptied before
        // a test adds its own.
        Tracker().curAchievementDataDic.clear();
        Tracker().dailyMissionDataDic.clear();
        Tracker().repeatMissionDataDic.clear();
    }

    static AchievementManager& Tracker() { return AchievementManager::Instance(); }

    static void Add(AchievementManager::Rows& page, const std::string& id, AchievementType type,
                    const std::string& goalValue = "COUNT") {
        // The row goes straight into the page and not through PutRow; a second row with the same
        // id replaces the first.
        page.insert_or_assign(id, MakeRow(AchievementData{.id = id,
                                                          .type = type,
                                                          .goal_type = GoalType::KILL_ENEMY,
                                                          .goal_value = goalValue,
                                                          .goal_amount = 15}));
    }

    /// Missions of these ids begin now and are then met.
    static void BeginAndMeet(const std::vector<std::string>& missionIds) {
        // Read before the kills are added, so that progress comes to exactly the 15 asked for.
        // Kills add up, so a second call starts 15 higher than the first and its missions are
        // again met by the 15 added there.
        const int start = Tracker().GetPlayerGoalValue(GoalType::KILL_ENEMY, "COUNT").ToInt();
        Json states = Json::Array();
        for (const std::string& id : missionIds) {
            states.Add(Json::Object({{"quest_id", id},
                                     {"goal_type", "KILL_ENEMY"},
                                     {"goal_value", "COUNT"},
                                     {"goal_start_amount", start}}));
        }
        Tracker().InitPlayerDailyMissionInfoJsonData(states);
        Tracker().AddTrackingDataValue(GoalType::KILL_ENEMY, "COUNT", 15);
    }

    /// The pages first and the HUD's button after them, as the scene does.
    static void RefreshAll() {
        for (NType kind : {NType::Achieve_, NType::DailyMission_, NType::RepeatMission_, NType::Achievement_}) {
            NoticeManager::Refresh(kind);
        }
    }

    static bool IsLit(NType kind) { return NoticeManager::IsLit(kind); }
};

TEST_F(MissionDots, AClaimableDailyMissionLightsItsPageAndTheHudUntilItIsClaimed) {
    const std::string bingo(AchievementManager::kBadgeBingoMissionId);
    // No kills are counted under this goal value, so the achievement stays unmet however many are
    // added and cannot light the HUD.
    Add(Tracker().curAchievementDataDic, "ACHGE01001", AchievementType::general, "NO_SUCH_KILLS");
    // This mission is never given a state, so its page stays dark although the kills would be
    // enough.
    Add(Tracker().repeatMissionDataDic, "ACHRP01001", AchievementType::repeat);
    Add(Tracker().dailyMissionDataDic, bingo, AchievementType::daily);
    Add(Tracker().dailyMissionDataDic, "ACHDY01001", AchievementType::daily);
    BeginAndMeet({bingo});
    RefreshAll();
    EXPECT_FALSE(IsLit(NType::DailyMission_)) << "the badge bingo's mission has a screen of its own";
    EXPECT_FALSE(IsLit(NType::Achievement_));

    BeginAndMeet({"ACHDY01001"});
    RefreshAll();
    EXPECT_TRUE(IsLit(NType::DailyMission_));
    EXPECT_TRUE(IsLit(NType::Achievement_));
    EXPECT_FALSE(IsLit(NType::RepeatMission_));

    // Looking puts the dot out until the next evaluation finds the reward again.
    NoticeManager::GetNoti(NType::DailyMission_)->Check();
    EXPECT_FALSE(IsLit(NType::DailyMission_));
    RefreshAll();
    EXPECT_TRUE(IsLit(NType::DailyMission_));

    // Only the tracker changes here; the dots go out at the refresh, which finds nothing left to
    // claim.
    Tracker().ReplaceMissionStates({{.quest_id = "ACHDY01001", .reward_received = true}});
    RefreshAll();
    EXPECT_FALSE(IsLit(NType::DailyMission_));
    EXPECT_FALSE(IsLit(NType::Achievement_));
}

TEST_F(MissionDots, APageWithoutRowsKeepsItsStoredDot) {
    // The call that begins daily missions serves repeat missions as well.
    Add(Tracker().repeatMissionDataDic, "ACHRP01001", AchievementType::repeat);
    BeginAndMeet({"ACHRP01001"});
    // The general page has no rows to evaluate, so the flag set by hand survives the refresh.
    NoticeManager::GetNoti(NType::Achieve_)->SetValid(true);
    RefreshAll();
    EXPECT_TRUE(IsLit(NType::Achieve_));
    EXPECT_TRUE(IsLit(NType::RepeatMission_));
    EXPECT_TRUE(IsLit(NType::Achievement_));
}

}  // namespace
}  // namespace asteron
