/*
 * Plays the mail box and the attendance board on a logged-in account, feeding them answers built
 * here, and checks the texts and marks they show. Taps that must do nothing are checked by
 * watching the server action: its call count has to stay at 0. The last test opens the board from
 * the menu instead and compares the drawn size of reward pictures with that of gold.
 */
#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "quests/attendance/attendance_popup.h"
#include "quests/attendance/attendance_ui_info.h"
#include "quests/mail/mail_box_popup.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// Opens the screens with answers of its own.
class QuestScreens : public PlayedGame {
protected:
    QuestScreens() { Play("login"); }

    int calls = 0;
    const std::function<void(const server::Params&)> count = [this](const server::Params&) { ++calls; };
};

// The dates are the same for each mail, so remainSeconds alone sets an expired one apart: 0 means
// expired.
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
    // Gold is shortened, while the same amount of dia is written out in full with separators and a
    // costume gets a count of pieces.
    Play("expect MailView[1]/\"" + ExtensionContainer::ToShortString(BigInteger(2500000)) + "\"");
    Play("expect MailView[2]/\"2,500,000\"\nexpect MailView[3]/\"2개\"");
    Play("expect MailView[4]/\"메일이 만료되었습니다.\"\nexpect-not MailView[1]/\"메일이 만료되었습니다.\"");

    // The notice ends in two full stops and the row's own label in one, so the label already on
    // screen cannot satisfy the wait.
    Play("tap MailView[4]/Receive\nwait-for \"메일이 만료되었습니다..\"\nwait 1");
    EXPECT_EQ(calls, 0);
}

/// A month's table of 28 days, sent in reverse. The first two pay in gold and in relics, the others 7 dia a day.
Json Rewards() {
    Json rewards = Json::Array();
    // Counting down from 28 means the board comes out right only if cells are filled by id and not
    // by position in the list.
    for (int day = 28; day >= 1; --day) {
        const char* type = day == 2 ? "relic" : "currency";
        const char* value = day == 1 ? "gold" : day == 2 ? "101" : "dia";
        // From day 3 on each amount names its day: day 10 pays 10 * 7 = 70 and day 28 pays 28 * 7
        // = 196.
        const int amount = day == 1 ? 1'500'000 : day == 2 ? 1500 : day * 7;
        rewards.Add(Json::Object(
            {{"id", std::to_string(day)}, {"item_type", type}, {"item_value", value}, {"item_amount", amount}}));
    }
    return rewards;
}

// The amount stays 1, so the pictures compared differ only by kind and item.
Json Reward(const char* type, const char* value) {
    return Json::Object({{"id", "1"}, {"item_type", type}, {"item_value", value}, {"item_amount", 1}});
}

Json Record(int cumulationDay, bool isAlreadyTaken) {
    return Json::Object({{"already_attendance", isAlreadyTaken},
                         {"player_attendance_info", Json::Object({{"cumulation_day", cumulationDay}})}});
}

TEST_F(QuestScreens, TheAttendanceBoardPlacesDaysByNumberAndOffersOnlyTheNextOnce) {
    const WatchedAction claims("attendance", count);
    // Five days are collected and today's is among them, so day 6 is neither ticked nor offered
    // yet.
    AttendancePopup::Open(Rewards(), Record(5, true));
    Play("wait 0.5");
    Play("expect Day1/\"" + ExtensionContainer::ToShortString(BigInteger(1'500'000)) + "\"");
    Play("expect Day2/\"1,500\"\nexpect Day10/\"70\"\nexpect Day28/\"196\"\nexpect-not Day29");
    Play("expect Day5/checkObj\nexpect-not Day6/checkObj\nexpect-not Day6/focusObj");
    Play("tap Day6\nwait 1\ntap Day5\nwait 1");
    EXPECT_EQ(calls, 0) << "today's reward is taken";

    Play("key escape\nwait 1");
    // The same five days, but today's reward is still open: day 6 gets the focus and day 7 must
    // not respond.
    AttendancePopup::Open(Rewards(), Record(5, false));
    Play("wait 0.5\nexpect Day6/focusObj\nexpect-not Day7/focusObj\ntap Day7\nwait 1");
    EXPECT_EQ(calls, 0) << "a day ahead";
}

/// The largest side of a day's picture as drawn, before the cell's own scale.
float ShownIconSize(const Ref<Node>& day) {
    const Ref<Node> icon = day->Find("itemIconImage");
    // A cell without a sprite is reported by its name, and the measuring goes on, since EXPECT
    // does not end the test.
    EXPECT_TRUE(icon->GetComponent<Image>()->GetSprite()) << day->Name();
    // Taking the larger side lets wide and tall pictures be compared: 100 by 60 at a scale of 0.5
    // counts as 50.
    const Vector2 shown = icon->Size() * icon->Scale();
    return std::max(shown.x, shown.y);
}

/// Whether the count below a day's picture keeps off it.
bool IsCountClear(const Ref<Node>& day) {
    return day->Find("itemIconImage")->WorldRect().Intersection(day->Find("itemCountText")->WorldRect()).IsEmpty();
}

// Each day's picture takes its sprite's own size and then its kind's scale, so the art is drawn to the sizes that
// bring the month's days out alike, each clear of its count: a hero's portrait at half its size beside a stone at its
// own.
TEST_F(QuestScreens, EveryDayOfTheMonthShowsItsRewardAtOneSize) {
    Play("tap MenuButton\ntap AttendanceButton\nwait-for Day28\nwait 0.5");
    const Ref<Node> board = PopupContainer::GetActivatedPopup()->node;
    const Ref<Node> day1 = board->Find("Day1");
    // Gold drawn in the first cell is the yardstick for what follows.
    const float goldSize = [&] {
        day1->GetComponent<AttendanceUIInfo>()->Apply(Reward("currency", "gold"), 1, false, false);
        return ShownIconSize(day1);
    }();
    std::vector<std::string> unlike;
    const auto expectAlike = [&](const std::string& what, const Ref<Node>& day) {
        // Misfits are gathered so that one run names them all. The margin of 0.1 absorbs float
        // rounding, and a picture can be listed twice, once for its size and once for its count.
        if (const float size = ShownIconSize(day); std::abs(size - goldSize) > 0.1f) {
            unlike.push_back(Format("{0} at {1}", what, size));
        }
        if (!IsCountClear(day)) {
            unlike.push_back(what + " under its count");
        }
    };
    for (int day = 1; day <= 28; ++day) {
        const std::string name = Format("Day{0}", day);
        expectAlike(name, board->Find(name));
    }

    // Any hero, stone, piece of equipment or relic may be a day's reward.
    std::set<std::pair<std::string, std::string>> items;
    // The set keeps a chip that several heroes share from being drawn twice.
    for (const Row<CharacterData>& hero : AllRows<CharacterData>()) {
        if (!hero->chip_id.empty()) {
            items.emplace("chip", hero->chip_id);
        }
    }
    // A lambda's template argument cannot be written in a plain call, so the row type travels in
    // an empty tag from which T is deduced.
    const auto addEvery = [&]<class T>(const char* type, std::type_identity<T>) {
        for (const Row<T>& item : AllRows<T>()) {
            items.emplace(type, item->Id());
        }
    };
    addEvery("stone", std::type_identity<StoneData>());
    addEvery("equip", std::type_identity<EquipData>());
    addEvery("relic", std::type_identity<RelicData>());
    for (const auto& [type, value] : items) {
        // Each item is drawn in the same cell, so a difference in size cannot come from the layout
        // of the board.
        day1->GetComponent<AttendanceUIInfo>()->Apply(Reward(type.c_str(), value.c_str()), 1, false, false);
        expectAlike(type + " " + value, day1);
    }
    EXPECT_THAT(unlike, testing::IsEmpty()) << "beside gold at " << goldSize;
}

}  // namespace
}  // namespace asteron
