/*
 * Checks how a main quest's goal is turned into a number and a text. The constructor stores a
 * player row and makes it the current player; the measure then draws on that row, the player's
 * items and the tracked counters, so a test changes one of these and measures again. An unknown
 * goal gives no measure, which is not the same as 0.
 */
#include "quests/main_quest/main_quest_goals.h"

#include <gmock/gmock.h>

#include "core/schema/rows/account.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/quests.h"
#include "core/store/net_data_util.h"
#include "quests/achievements/achievement_manager.h"
#include "tests/support/content_tables.h"

namespace asteron {
namespace {

class MainQuestGoals : public ContentTablesTest {
protected:
    MainQuestGoals() {
        NetDataUtil::PlayerId =
            PutRow(PlayerInfoData{.pid = "me", .playable_stage = "100001", .playable_wave = 1})->pid;
    }

    static int Progress(const std::string& goal, const std::string& value = {}) {
        // The first value() throws when a goal has no measure, so a misspelt goal fails the test
        // and does not read as 0.
        return MeasureMainQuest({.goal_type = goal, .goal_value = value}).value().value.ToInt();
    }
};

TEST_F(MainQuestGoals, AreMeasuredOnTheAccountItsItemsAndItsCounters) {
    PutRow(EquipData{.id = "test_glove", .type = "glove"});
    PutRow(EquipData{.id = "test_eyewear", .type = "eyewear"});
    PutRow(PlayerEquipData{"a", "test_glove", 3});
    PutRow(PlayerEquipData{"b", "test_glove", 5});
    PutRow(PlayerEquipData{"c", "test_glove", 0});
    PutRow(PlayerEquipData{"d", "test_eyewear", 2});
    AchievementManager::Instance().InitPlayerTrackingJsonData(
        Json::Parse(R"({"BUY_PRODUCT": {"FREE_DIA": 2, "FREE_DIA_AD": 3, "OTHER": 1}, "KILL_ENEMY": {"COUNT": 7}})"));

    // Each item counts for what it has beyond 1, and never for less than 0: gloves at 3, 5 and 0
    // give 2 + 4 + 0 = 6. The eyewear at 2 adds 1, which makes the 7 below.
    EXPECT_EQ(Progress("EQUIP_UPGRADE_GLOVE"), 6);
    EXPECT_EQ(Progress("EQUIP_UPGRADE_ALL_COUNT"), 7);
    // FREE_DIA takes in FREE_DIA_AD as well, 2 + 3 = 5, while OTHER is counted alone.
    EXPECT_EQ(Progress("BUY_PRODUCT", "FREE_DIA"), 5);
    EXPECT_EQ(Progress("BUY_PRODUCT", "OTHER"), 1);
    EXPECT_EQ(Progress("KILL_ENEMY", "ignored"), 7);
    EXPECT_EQ(Progress("RIZURU_LEVEL"), 1);
    EXPECT_EQ(Progress("RIZURU_ATTACK_STAT"), 0);
    EXPECT_EQ(Progress("FIRST_BOSS_KILL"), 0);
    PlayerInfo()->playable_wave = 2;
    EXPECT_EQ(Progress("FIRST_BOSS_KILL"), 1);
    // Goal names are matched by case.
    EXPECT_FALSE(MeasureMainQuest({.goal_type = "kill_enemy"}));
}

TEST_F(MainQuestGoals, TheEndlessBuffMeetsAnyBuffGoal) {
    const MainQuestData quest{.goal_type = "ACTIVE_BUFF", .goal_amount = 3};
    EXPECT_FALSE(MeasureMainQuest(quest)->IsReached());
    PlayerInfo()->infinity_buff = true;
    EXPECT_TRUE(MeasureMainQuest(quest)->IsReached());
}

TEST_F(MainQuestGoals, AStageOrStoryIsDescribedByItsNumber) {
    EXPECT_EQ(DescribeMainQuest({.desc_text = "{0}", .goal_type = "STAGE_CLEAR", .goal_value = "100026"}), "26");
    EXPECT_EQ(DescribeMainQuest({.desc_text = "{0}", .goal_type = "STORY_CLEAR", .goal_value = "200003"}), "3");
    // A value that holds no number falls back to 1.
    EXPECT_EQ(DescribeMainQuest({.desc_text = "{0}", .goal_type = "STAGE_CLEAR", .goal_value = "ANY"}), "1");
}

TEST_F(MainQuestGoals, EveryQuestOfTheTableHasAKnownGoalAndAText) {
    // With an empty table the loop would pass without a single check.
    ASSERT_FALSE(AllRows<MainQuestData>().empty());
    for (const auto& quest : AllRows<MainQuestData>()) {
        EXPECT_TRUE(MeasureMainQuest(*quest)) << quest->goal_type;
        EXPECT_NE(DescribeMainQuest(*quest), quest->desc_text);
    }
}

}  // namespace
}  // namespace asteron
