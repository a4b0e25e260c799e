#include "battle/buffs/ingame_buff_manager.h"
#include "battle/timed_buff.h"
#include "core/schema/rows/battle.h"
#include "heroes/buffs/popup_buff_info.h"
#include "tests/support/ui_scene.h"

namespace asteron {
namespace {

class TimedBuffs : public UiScene {
protected:
    Ref<IngameBuffManager> ShowHud() { return Place<IngameBuffManager>("Widgets/Hud/Buffs"); }
};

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
    EXPECT_TRUE(BuffInForce("buff_attack"));
    EXPECT_GT(Time::Scale(), 1);
    EXPECT_EQ(IngameBuffManager::SpendBuffTimeDic().at("buff_speed"), 0);
}

TEST_F(TimedBuffs, TheGuildBuffLastsThroughItsEndTime) {
    const DateTime end = DateTime::Parse("2025-01-15 13:05:00");
    PlayerInfo()->buff_time_item = {{.buff_end_time = "2025-01-15 13:05:00"}};
    const auto guild = ShowHud()->guildBuff;
    guild->SetCheckBuffTime(end);
    EXPECT_TRUE(guild->IsActiveGuildBuff());
    guild->SetCheckBuffTime(end.AddSeconds(1));
    EXPECT_FALSE(guild->IsActiveGuildBuff());
    EXPECT_TRUE(PlayerInfo()->buff_time_item.empty());
}

TEST_F(TimedBuffs, TimesReadInTheirLargestUnits) {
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

}  // namespace
}  // namespace asteron
