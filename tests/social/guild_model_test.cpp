/*
 * Checks the guild model without any screen: the member list, the tagged log, and the reading of
 * times and server answers. The fixture sets the network clock to kNow, and absences, attendance
 * and promotion are measured against that instead of the machine's time.
 */
#include <gmock/gmock.h>

#include "core/schema/rows/guild.h"
#include "net/sync/ingame_net_manager.h"
#include "social/guild/model/guild_answers.h"
#include "social/guild/model/guild_utility.h"
#include "tests/support/log_capture.h"

namespace asteron::Guild {
namespace {

const DateTime kNow{2025, 3, 12, 12};

class GuildModel : public testing::Test {
protected:
    GuildModel() { IngameNetManager::currentNetDateTime = kNow; }
};

TEST_F(GuildModel, MembersAreOrderedByGradeAndThenFromHighToLow) {
    Members members;
    members.Add(MakeRow(Member{.pid = "a", .userLevel = 9, .contributePoint = 1, .grade = MemberGrade::Normal}));
    members.Add(MakeRow(Member{.pid = "b", .contributePointweekly = 5, .grade = MemberGrade::Normal}));
    members.Add(MakeRow(Member{.pid = "c", .contributePoint = 7, .grade = MemberGrade::Normal}));
    members.Add(MakeRow(Member{.pid = "M", .grade = MemberGrade::Master}));
    // Adding a known pid returns the row already held, with its level 9, and the list stays at
    // four members. Index 4 is therefore one past the end.
    EXPECT_EQ(members.Add(MakeRow(Member{.pid = "a"}))->userLevel, 9);
    EXPECT_FALSE(members.RemoveAt(4));

    // The sorts run on the same list one after another, and ties keep the order they had. Entry 7
    // leaves the order of insertion. Entry 3 puts "a" first by level and keeps "c" before "b", as
    // entry 2 had left them.
    for (const auto& [entry, expected] : {std::pair(7, "abcM"), {1, "Mbac"}, {2, "Mcab"}, {3, "Macb"}}) {
        members.SortBy(entry);
        std::string order;
        for (const auto& member : members) {
            order += member->pid;
        }
        EXPECT_EQ(order, expected) << entry;
    }
}

TEST_F(GuildModel, EveryLineOfTheGuildLogCarriesItsTag) {
    LogCapture log;
    Members members;
    members.Get(0);
    members.Add(nullptr);
    members.Add(MakeRow(Member{.pid = "a"}));
    members.Add(MakeRow(Member{.pid = "a"}));
    members.RemoveAt(3);
    Log::Error("Null Reference..!!");
    Log::Warning("신청중인 길드가 있어 가입 신청이 불가능한 상태입니다.");
    // Doubled braces are the escape for literal ones, so "{1}" is printed as it stands and only
    // {0} takes the argument.
    Log::Output("{0} {{1}}", 3);

    // Five calls on Members and three on Log leave eight lines in all.
    ASSERT_EQ(log.lines.size(), 8u);
    for (const std::string& line : log.lines) {
        EXPECT_THAT(line, testing::StartsWith("<color=#ffc0cb>[Guild]</color> ")) << line;
    }
    EXPECT_EQ(log.lines.back(), "<color=#ffc0cb>[Guild]</color>  3 {1}");
}

TEST_F(GuildModel, AnAbsenceIsToldInItsLargestUnit) {
    // Each limit still belongs to the smaller unit: 600 seconds is online and 601 is 10 minutes,
    // 3600 is 60 minutes and 3601 is 1 hour. Fractions are dropped, and a login in the future
    // counts as online.
    const std::pair<int, const char*> cases[] = {
        {-5, "접속중"},     {600, "접속중"},      {601, "10분 전"},  {3600, "60분 전"},
        {3601, "1시간 전"}, {86400, "24시간 전"}, {86401, "1일 전"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Utility::GetStringLastLogin(kNow.AddSeconds(-seconds)), text);
    }
}

TEST_F(GuildModel, AQuestsCountersMayExceed32Bits) {
    // Both amounts lie above 4294967295, the largest unsigned 32-bit value. One comes as a number
    // and the other as a string, and both must be read.
    const Quest quest = ReadQuest(Json::Parse(R"({"goal_start_amount":5000000000,"goal_end_amount":"5000000300"})"));
    EXPECT_EQ(quest.goal_end_amount - quest.goal_start_amount, 300);
}

TEST_F(GuildModel, AttendanceAndPromotionAreJudgedByTheServersClock) {
    const auto read = [](Json attendedAt, Json promotionEnd) {
        const auto data = DataManager::ReadGuildInfo(
            Json::Object({{"guild_info", Json::Object({{"promotion_end_datetime", promotionEnd}})},
                          {"player_guild_info", Json::Object({{"last_guild_att_datetime", attendedAt}})}}));
        return std::pair(data->playerGuildData->already_attendance, data->myGuild->isPromotionExpire);
    };
    // An attendance at today's midnight gives already_attendance false, while an older one or none
    // gives true. A promotion that ends exactly now has not expired, but one that ended a second
    // ago, or has no end, has.
    EXPECT_EQ(read(kNow.Date(), kNow), std::pair(false, false));
    // Twelve months back is the same day and month, so a comparison that ignored the year would
    // take it for today.
    EXPECT_EQ(read(kNow.AddMonths(-12), kNow.AddSeconds(-1)), std::pair(true, true));
    EXPECT_EQ(read(nullptr, nullptr), std::pair(true, true));
}

TEST_F(GuildModel, WhatAnAnswerLeavesOutIsNone) {
    // An empty answer yields no object at all, whereas one with just a member list yields an
    // object whose other parts are unset.
    EXPECT_FALSE(DataManager::ReadGuildInfo(Json()));
    const auto data = DataManager::ReadGuildInfo(Json::Parse(R"({"crew_list": [{"info": {"pid": "a"}}]})"));
    EXPECT_FALSE(data->myGuild || data->playerGuildData || data->quests || data->buffs);
}

}  // namespace
}  // namespace asteron::Guild
