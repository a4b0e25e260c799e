/*
 * Checks the small pieces of logic that records and rows carry besides their data: countdown
 * texts, event times, pet looks and preset slots. The timer tests set the virtual clock first,
 * since a timer measures what remains against the clock's current time.
 */
#include <limits>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/expire_timer.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/passes.h"
#include "core/schema/rows/pets.h"

namespace asteron {
namespace {

TEST(ExpireTimer, ShowsItsTwoLargestUnits) {
    Clock::SetVirtual(DateTime(2026, 3, 1));
    const struct {
        int seconds;
        std::string words;
        std::string digits;
    } cases[] = {
        {86700, "1일 0시간 님음", "01:00"},
        {3720, "1시간 2분 님음", "01:02"},
        {61, "1분 1초 님음", "01:01"},
        {59, "59초 님음", "00:59"},
        {0, "", ""},
        {-5, "", ""},
    };
    for (const auto& [seconds, words, digits] : cases) {
        S::ExpireTimer timer;
        timer.Active(seconds);
        EXPECT_EQ(timer.GetRemainTimeToString(), words);
        EXPECT_EQ(timer.GetRemainTimeToShortString(), digits);
        EXPECT_EQ(timer.IsExpire(), seconds <= 0);
    }
}

TEST(ExpireTimer, FollowsTheClockAndTakesEndlessTimes) {
    Clock::SetVirtual(DateTime(2026, 3, 1));
    S::ExpireTimer timer;
    EXPECT_TRUE(timer.IsExpire());
    timer.Active(2.5f);
    // Adding a negative time shortens the timer: 2.5 - 1 leaves 1.5, and one second on the clock
    // leaves 0.5. These values are exact in binary, so plain equality is enough.
    timer.AddExpireTimeTime(-1);
    Clock::Advance(1);
    EXPECT_EQ(timer.TotalSeconds(), 0.5);

    // Times too large for a date stop at its limits instead of overflowing.
    timer.Active(std::numeric_limits<float>::max());
    EXPECT_EQ(timer.ExpireTime(), DateTime::MaxValue());
    timer.Active(std::numeric_limits<float>::lowest());
    EXPECT_EQ(timer.ExpireTime(), DateTime::MinValue());
}

TEST(Rows, AnAbsentEventTimeIsTheEarliestButAnEmptyOneIsAnError) {
    EXPECT_EQ(FromJsonText<PassEventInfoData>("{}").EndTime(), DateTime::MinValue());
    EXPECT_EQ(FromJsonText<PassEventInfoData>(R"({"end_time": "2026-05-01 09:00:00"})").EndTime(),
              DateTime(2026, 5, 1, 9));
    EXPECT_ANY_THROW(FromJsonText<PassEventInfoData>(R"({"end_time": ""})").EndTime());
}

TEST(Rows, APetsLookFollowsItsExactSpeciesName) {
    const PetData crow{.prefab_name = "Crow"};
    EXPECT_EQ(crow.PetSpriteName(), "Sprite_Crow_04");
    EXPECT_EQ(crow.PetStateType(), E::PetStateType::Fly);
    const PetData dog{.prefab_name = "Dog"};
    EXPECT_EQ(dog.PetSpriteName(), "Sprite_Dog_01");
    EXPECT_EQ(dog.PetInGameScale(), 1.25f);
    EXPECT_EQ(dog.PetUIScale(), 1.5f);
    // The name must match in case too, and an unknown species throws instead of getting a default
    // scale.
    EXPECT_ANY_THROW(PetData{.prefab_name = "dog"}.PetUIScale());
}

TEST(Rows, PresetSlotsCountFromOne) {
    PlayerPresetData preset{.char_1 = "first", .char_5 = "last", .char_3_lv = 30};
    EXPECT_EQ(preset.Char(1), "first");
    EXPECT_EQ(preset.Char(5), "last");
    EXPECT_EQ(preset.CharLv(3), 30);
    EXPECT_THROW(preset.Char(0), std::out_of_range);
    // The two accessors have different ranges: slot 5 exists for Char, but CharLv already refuses
    // 4.
    EXPECT_THROW(preset.CharLv(4), std::out_of_range);
}

}  // namespace
}  // namespace asteron
