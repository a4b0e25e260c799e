/*
 * Checks how timed buffs are consumed, displayed and introduced by their guide. The HUD's buff
 * manager does the counting: it reads the player's buff rows, sets the time scale while the speed
 * buff holds, and records the seconds spent. The guide test works through the popup instead, and
 * depends both on the account's record of used buffs and on a mark kept for each player id.
 */
#include "app/guides/feature_guides.h"
#include "app/guides/guide_ui.h"
#include "base/format.h"
#include "battle/buffs/ingame_buff_manager.h"
#include "battle/timed_buff.h"
#include "core/schema/rows/battle.h"
#include "core/store/rows.h"
#include "heroes/buffs/popup_buff_info.h"
#include "quests/achievements/achievement_manager.h"
#include "tests/support/ui_scene.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

class TimedBuffs : public UiScene {
protected:
    Ref<IngameBuffManager> ShowHud() { return Place<IngameBuffManager>("Widgets/Hud/Buffs"); }
};

// The buff speeds up the game's clock, so time measured on that clock would use the buff up too
// early. Of its 4 seconds, 3 leave it in force; after 11 in all the scale is back at 1 and exactly
// 4 are recorded as spent.
TEST_F(TimedBuffs, TheSpeedBuffUsesItsRealSecondsAndNoMore) {
    PutRow(PlayerBuffData{"buff_speed", 4});
    ShowHud();
    RunSeconds(3);
    EXPECT_TRUE(BuffInForce("buff_speed"));
    EXPECT_FALSE(BuffInForce("buff_attack"));
    EXPECT_EQ(Time::Scale(), GetRow<BuffData>("buff_speed")->status_val);

    RunSeconds(8);
    EXPECT_FALSE(BuffInForce("buff_speed"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(IngameBuffManager::SpendBuffTimeDic().at("buff_speed"), 4);
}

TEST_F(TimedBuffs, InfiniteBuffsHoldWithoutCounting) {
    PlayerInfo()->infinity_buff = true;
    PutRow(PlayerBuffData{"buff_speed", 1});
    ShowHud();
    RunSeconds(3);
    // The attack buff is in force without a row of its own, and the speed buff outlasts its single
    // second with nothing recorded as spent.
    EXPECT_TRUE(BuffInForce("buff_attack"));
    EXPECT_GT(Time::Scale(), 1);
    EXPECT_EQ(IngameBuffManager::SpendBuffTimeDic().at("buff_speed"), 0);
}

TEST_F(TimedBuffs, TheGuildBuffLastsThroughItsEndTime) {
    const DateTime end = DateTime::Parse("2025-01-15 13:05:00");
    PlayerInfo()->buff_time_item = {{.buff_end_time = "2025-01-15 13:05:00"}};
    const auto guild = ShowHud()->guildBuff;
    // The end time itself still counts. One second later the check ends the buff and also clears
    // the player's list, so the expired entry cannot be read again.
    guild->SetCheckBuffTime(end);
    EXPECT_TRUE(guild->IsActiveGuildBuff());
    guild->SetCheckBuffTime(end.AddSeconds(1));
    EXPECT_FALSE(guild->IsActiveGuildBuff());
    EXPECT_TRUE(PlayerInfo()->buff_time_item.empty());
}

TEST_F(TimedBuffs, TimesReadInTheirLargestUnits) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds: the HUD keeps only the hour, the popup
    // adds the minutes, and both drop the seconds. Below an hour the HUD changes to a minutes and
    // seconds clock.
    const struct {
        int seconds;
        const char* onHud;
        const char* inPopup;
    } cases[] = {
        {86400, "<color=yellow>1일</color>", "1일 남음"},
        {3725, "<color=yellow>1시간</color>", "1시간 2분 남음"},
        {3599, "<color=white>59:59</color>", "59분 59초 남음"},
        {10, "<color=red>00:10</color>", "10초 남음"},
    };
    for (const auto& [seconds, onHud, inPopup] : cases) {
        EXPECT_EQ(IngameBuffManager::GetTimeText(seconds, true), onHud);
        EXPECT_EQ(PopupBuffInfo::GetTimeText(seconds), inPopup);
    }
}

// The free uses are the account's, and the guide that promises one is the device's: on a second device the guide comes
// while any buff is still free, and after every free use it neither comes nor leaves its mark.
TEST_F(TimedBuffs, TheBuffGuideComesWhileAnyBuffIsStillFree) {
    std::vector<std::string> buffs;
    for (const Row<BuffData>& buff : AllRows<BuffData>()) {
        buffs.push_back(buff->id);
    }
    // With a single buff, "none used" and "all but one used" would be the same case.
    ASSERT_GE(buffs.size(), 2u);
    const struct {
        size_t usedCount;
        bool isGuided;
    } cases[] = {{0, true}, {buffs.size() - 1, true}, {buffs.size(), false}};
    for (const auto& [usedCount, isGuided] : cases) {
        SCOPED_TRACE(Format("{0} of {1} used", usedCount, buffs.size()));
        PlayerInfo()->pid = Format("player{0}", usedCount);  // a device on which this account saw no guide yet
        Json used = Json::Object();
        for (size_t i = 0; i < usedCount; ++i) {
            used.Set(buffs[i], 1);
        }
        // The tracking data has to be in place before the popup opens, because the guide's
        // appearance is decided from it.
        AchievementManager::Instance().InitPlayerTrackingJsonData(Json::Object({{"USE_BUFF", used}}));

        PopupContainer::CreatePopup(PopupType::IngameBuffPopup)->Init(std::string());
        RunFrames();
        EXPECT_EQ(PopupContainer::FindPopup<Guide::BuffGuideUI>() != nullptr, isGuided);
        EXPECT_FALSE(GuideUI::Complete(Guide::Type::Buff)) << "marked before it was closed";
        // Closes whatever is open, guide included. This is the step that leaves the mark, and it
        // lets the next case start without popups.
        while (!PopupContainer::Popups().empty()) {
            PressBack();
            RunSeconds(1);
        }
        EXPECT_EQ(GuideUI::Complete(Guide::Type::Buff), isGuided);
    }
}

}  // namespace
}  // namespace asteron
