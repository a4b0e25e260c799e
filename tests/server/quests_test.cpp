/*
 * Walks the player through main quests, achievements, missions, jobs, mail and attendance, and
 * checks that each pays when it is due and not again. Progress is made by adding to goal counters
 * directly, without any play, and the clock is moved by hand to reach the next day or an expiry.
 * Claims go through Refusal, which gives the error code or an empty text when the claim was
 * accepted, or through Call where the answer matters. Since a claim changes what the next one
 * meets, the order of the steps within a test is part of what it checks.
 */
#include "core/schema/rows/quests.h"

#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/mail.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

using E::GoalType;

constexpr int kDay = 24 * 3600;

// Adds to the running total of the goal and does not set it, so repeated calls pile up.
void Count(TestPlayer& player, GoalType goal, int amount) {
    player.Edit([&](Context& context) { AddGoal(context, goal, "COUNT", amount); });
}

int Counted(TestPlayer& player, GoalType goal) {
    return player.Read(GoalValue, goal, "COUNT").ToInt();
}

TEST(MainQuest, PaysTheCurrentQuestOnceItsGoalIsCounted) {
    TestPlayer player;
    EXPECT_EQ(player.Refusal("mainquest_reward", {{"quest_id", 1}}), "ERROR_MAINQUEST_NOT_SATISFY");
    // A quest ahead of the current one is refused by its number, whether or not its goal is met.
    // The same code answers quest 1 at the end, once it has been paid and the chain has moved on.
    EXPECT_EQ(player.Refusal("mainquest_reward", {{"quest_id", 2}}), "ERROR_INVALID_QUEST_NUM");
    Count(player, GoalType::KILL_ENEMY, 100);
    const Json answer = player.Call("mainquest_reward", {{"quest_id", 1}});
    EXPECT_EQ(answer["player_account_info"]["main_quest_num"].AsInt(), 2);
    EXPECT_EQ(player.Info().dia, answer["rewards"][0]["reward_amount"].AsInt());
    EXPECT_EQ(player.Refusal("mainquest_reward", {{"quest_id", 1}}), "ERROR_INVALID_QUEST_NUM");
}

TEST(MainQuest, EveryQuestOfTheChainCanBePaid) {
    TestPlayer player;
    // Relies on the table listing the quests in the order of the chain, because each claim must
    // name the current quest.
    for (const auto& quest : player.server->Tables().All<MainQuestData>()) {
        // Quests that only the client checks are claimed with nothing counted for them on the
        // server.
        if (!quest->only_client_check) {
            player.Edit([&](Context& context) {
                AddGoal(context, ParseEnum<GoalType>(quest->goal_type), quest->goal_value, quest->goal_amount);
            });
        }
        // Stops at the first failure, since an unpaid quest would have every later one refused for
        // its number.
        ASSERT_EQ(player.Call("mainquest_reward", {{"quest_id", ParseInt(quest->id)}})["rewards"].Size(), 1u);
    }
}

TEST(Achievements, AChainIsClimbedInOrderAndEachStepPaysOnce) {
    TestPlayer player;
    const auto claim = [&](const char* id) {
        return player.Refusal("achievement_reward", {{"achievement_ids", Json::Array({id})}});
    };
    EXPECT_EQ(claim("ACHGE02001"), "ERROR_ACHIEVEMENT_NOT_SATISFY");
    // Enough for both steps, so the refusal of the second one that follows is due to the first not
    // being claimed yet.
    Count(player, GoalType::KILL_ENEMY, 1000000);
    EXPECT_EQ(claim("ACHGE02002"), "ERROR_ACHIEVEMENT_NOT_SATISFY");
    // A daily mission's id is not accepted as an achievement, although the kills are there.
    EXPECT_EQ(claim("ACHDY01001"), "ERROR_ACHIEVEMENT_INVALID_ID");
    EXPECT_EQ(claim("ACHGE02001"), "");
    EXPECT_EQ(claim("ACHGE02001"), "ERROR_ACHIEVEMENT_ALREADY_CLEAR");
    EXPECT_EQ(claim("ACHGE02002"), "");
    // Only the two paid claims count; the refused ones leave the counter alone.
    EXPECT_EQ(Counted(player, GoalType::ACHIEVEMENT_CLEAR), 2);
}

TEST(Missions, ADailyOnePaysOnceADayAndTheBingosIsNotCounted) {
    TestPlayer player;
    const Json ids = Json::Array({"ACHDY01001", "ACHDY01013"});
    Count(player, GoalType::KILL_ENEMY, 100000);
    EXPECT_EQ(player.Call("mission_reward", {{"mission_ids", ids}})["player_mission_info"].Size(), 2u);
    // Both missions were paid in one call, but only one of them adds to the counter.
    EXPECT_EQ(Counted(player, GoalType::MISSION_CLEAR), 1);
    EXPECT_EQ(player.Refusal("mission_reward", {{"mission_ids", ids}}), "ERROR_MISSION_ALREADY_CLEAR");
    Clock::Advance(kDay);
    // The 100000 kills are still in the counter. The new day measures from there, so nothing has
    // been done for it yet.
    EXPECT_EQ(player.Refusal("mission_reward", {{"mission_ids", ids}}), "ERROR_MISSION_NOT_SATISFY");
}

TEST(Missions, ARepeatOnePaysEveryFullRoundAndKeepsTheRest) {
    TestPlayer player;
    const auto row = player.server->Tables().Get<AchievementData>("ACHRP01001");
    const Json ids = Json::Array({row->id});
    // Three full rounds and one more. With a goal of 10 that is 31: three rewards are paid, the
    // start moves to 30, and the 1 left over stays counted towards the next round.
    Count(player, row->goal_type, 3 * row->goal_amount + 1);
    const Json answer = player.Call("mission_reward", {{"mission_ids", ids}});
    EXPECT_EQ(player.Info().dia, row->rewards[0].reward_amount * 3);
    EXPECT_EQ(answer["player_mission_info"][0]["goal_start_amount"].AsInt(), 3 * row->goal_amount);
    EXPECT_EQ(player.Refusal("mission_reward", {{"mission_ids", ids}}), "ERROR_MISSION_NOT_SATISFY");
    // Unlike the daily missions, the repeating ones do not add to the count of cleared missions.
    EXPECT_EQ(Counted(player, GoalType::MISSION_CLEAR), 0);
}

TEST(Jobs, AreBoughtInOrderWithAlbacoin) {
    TestPlayer player;
    const auto job = player.server->Tables().Get<QuestData>("0");
    const auto unlock = [&](const char* id) { return player.Refusal("quest_unlock", {{"quest_id", id}}); };
    const auto raise = [&](int level) {
        return player.Refusal("quest_levelup", {{"quest_id", "0"}, {"target_level", level}});
    };
    // The stage is checked before the price: the player has too little albacoin as well, which
    // shows only once the stage is reached.
    EXPECT_EQ(unlock("0"), "ERROR_QUEST_NOT_ENOUGH_CONDITION");
    player.Edit([](Context& context) { context.Info().playable_stage = "100005"; });
    EXPECT_EQ(unlock("0"), "ERROR_NOT_ENOUGH_RESOURCE");
    // Unlocking costs as much as one level. With a price of 10 and 5 levels, 51 are granted: 10
    // for the unlock and 4 * 10 for levels 2 to 5, which leaves the 1 expected below.
    player.Edit([&](Context& context) { Grant(context, "albacoin", job->up_albacoin * job->max_lv + 1); });
    EXPECT_EQ(raise(2), "ERROR_QUEST_NOT_EXIST");
    EXPECT_EQ(unlock("0"), "");
    EXPECT_EQ(unlock("0"), "ERROR_QUEST_ALREADY_EXIST");
    EXPECT_EQ(unlock("1"), "ERROR_QUEST_NOT_ENOUGH_CONDITION");
    // An unlocked job already stands at level 1, so this target would raise nothing.
    EXPECT_EQ(raise(1), "ERROR_INVALID_LEVEL");
    EXPECT_EQ(raise(job->max_lv + 1), "ERROR_QUEST_OVER_MAX_LEVEL");
    EXPECT_EQ(raise(job->max_lv), "");
    EXPECT_EQ(player.Info().albacoin, 1);
    // The unlock counts as the first upgrade, so the total equals the highest level and not one
    // less.
    EXPECT_EQ(Counted(player, GoalType::QUEST_UPGRADE), job->max_lv);
}

TEST(Mail, IsReceivedOnceAndNotAfterItHasExpired) {
    TestPlayer player;
    // Empties the box first, so that the indexes below refer to the three mails of this test
    // alone.
    player.Call("receive_mail_box");
    player.Edit([](Context& context) {
        // Starting from 0, the amounts 1, 10 and 100 tell by the sum which mails were paid: 110
        // means all but the expired one.
        context.Info().dia = 0;
        SendMail(context, "brief", {E::ItemType::currency, "dia", 1}, TimeSpan::FromMinutes(1));
        SendMail(context, "first", {E::ItemType::currency, "dia", 10});
        SendMail(context, "second", {E::ItemType::currency, "dia", 100});
    });
    Clock::Advance(45);
    const Json mails = player.Call("get_player_mail_box")["playermails"];
    EXPECT_EQ(mails[0]["remain_seconds"].AsInt(), 15);
    // Now exactly one minute has passed, and a mail with no seconds left already counts as
    // expired.
    Clock::Advance(15);
    EXPECT_EQ(player.Refusal("receive_mail_reward", {{"mailid", mails[0]["id"]}}), "ERROR_MAIL_RECEIVED_INVALID_DATE");
    player.Call("receive_mail_reward", {{"mailid", mails[1]["id"]}});
    EXPECT_EQ(player.Refusal("receive_mail_reward", {{"mailid", mails[1]["id"]}}), "ERROR_MAIL_ALEADY_RECEIVED");
    player.Call("receive_mail_box");
    EXPECT_EQ(player.Info().dia, 110);
    // The expired mail is gone too, though it was never paid.
    EXPECT_TRUE(player.Rows<PlayerMailData>().empty());
}

TEST(Attendance, PaysOneDayADayUntilTheTableEndsAndStartsOverEachMonth) {
    TestPlayer player;
    const int tableDays = static_cast<int>(player.Call("get_dailyreward").Size());
    // May has 31 days, so the loop ends at noon on the first of June.
    Clock::SetVirtual(DateTime(2025, 5, 1, 12));
    for (int day = 1; day <= 31; ++day) {
        // Past the end of the table there is nothing left to collect, which the server reports as
        // if the day had been attended already.
        EXPECT_EQ(player.Call("get_player_attendance")["already_attendance"].AsBool(), day > tableDays);
        if (day <= tableDays) {
            EXPECT_EQ(player.Call("attendance")["attendance_info"][0]["cumulation_day"].AsInt(), day);
        }
        EXPECT_EQ(player.Refusal("attendance"), "ERROR_ALREADY_ATTENDANCE");
        Clock::Advance(kDay);
    }
    EXPECT_EQ(player.Call("attendance")["attendance_info"][0]["cumulation_day"].AsInt(), 1);
}

}  // namespace
}  // namespace asteron::server
