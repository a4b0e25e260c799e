#include "core/rules/short_text.h"
#include "quests/attendance/attendance_popup.h"
#include "quests/mail/mail_box_popup.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"

namespace asteron {
namespace {

/// Opens the screens with answers of its own.
class QuestScreens : public PlayedGame {
protected:
    QuestScreens() { Play("login"); }

    int calls = 0;
    const std::function<void(const server::Params&)> count = [this](const server::Params&) { ++calls; };
};

Json Mail(const char* id, const char* type, const char* value, const char* amount, int remainSeconds) {
    return Json::Object({{"id", id},
                         {"mail_type", "system"},
                         {"mail_desc", ""},
                         {"item_type", type},
                         {"item_value", value},
                         {"item_amount", amount},
                         {"send_dateTime", "2025-01-15 12:00:00"},
                         {"start_datetime", "2025-01-15 12:00:00"},
                         {"remain_seconds", remainSeconds}});
}

TEST_F(QuestScreens, AMailShowsItsAmountByKindAndAnExpiredOneCannotBeReceived) {
    const WatchedAction receipts("receive_mail_reward", count);
    MailBoxPopup::Open(Json::Object({{"playermails", Json::Array({
                                                         Mail("1", "currency", "gold", "2500000", 3600),
                                                         Mail("2", "currency", "dia", "2500000", 3600),
                                                         Mail("3", "costume", "RiZuru_1", "2", 3600),
                                                         Mail("4", "currency", "dia", "5", 0),
                                                     })}}));
    Play("wait 0.5");
    Play("expect MailView[1]/\"" + ExtensionContainer::ToShortString(BigInteger(2500000)) + "\"");
    Play("expect MailView[2]/\"2,500,000\"\nexpect MailView[3]/\"2개\"");
    Play("expect MailView[4]/\"메일이 만료되었습니다.\"\nexpect-not MailView[1]/\"메일이 만료되었습니다.\"");

    Play("tap MailView[4]/Receive\nwait-for \"메일이 만료되었습니다..\"\nwait 1");
    EXPECT_EQ(calls, 0);
}

/// A month's table of 28 days, sent in reverse. The first two pay in gold and in relics, the others 7 dia a day.
Json Rewards() {
    Json rewards = Json::Array();
    for (int day = 28; day >= 1; --day) {
        const char* type = day == 2 ? "relic" : "currency";
        const char* value = day == 1 ? "gold" : day == 2 ? "101" : "dia";
        const int amount = day == 1 ? 1'500'000 : day == 2 ? 1500 : day * 7;
        rewards.Add(Json::Object(
            {{"id", std::to_string(day)}, {"item_type", type}, {"item_value", value}, {"item_amount", amount}}));
    }
    return rewards;
}

Json Record(int cumulationDay, bool isAlreadyTaken) {
    return Json::Object({{"already_attendance", isAlreadyTaken},
                         {"player_attendance_info", Json::Object({{"cumulation_day", cumulationDay}})}});
}

TEST_F(QuestScreens, TheAttendanceBoardPlacesDaysByNumberAndOffersOnlyTheNextOnce) {
    const WatchedAction claims("attendance", count);
    AttendancePopup::Open(Rewards(), Record(5, true));
    Play("wait 0.5");
    Play("expect Day1/\"" + ExtensionContainer::ToShortString(BigInteger(1'500'000)) + "\"");
    Play("expect Day2/\"1,500\"\nexpect Day10/\"70\"\nexpect Day28/\"196\"\nexpect-not Day29");
    Play("expect Day5/checkObj\nexpect-not Day6/checkObj\nexpect-not Day6/focusObj");
    Play("tap Day6\nwait 1\ntap Day5\nwait 1");
    EXPECT_EQ(calls, 0) << "today's reward is taken";

    Play("key escape\nwait 1");
    AttendancePopup::Open(Rewards(), Record(5, false));
    Play("wait 0.5\nexpect Day6/focusObj\nexpect-not Day7/focusObj\ntap Day7\nwait 1");
    EXPECT_EQ(calls, 0) << "a day ahead";
}

}  // namespace
}  // namespace asteron
