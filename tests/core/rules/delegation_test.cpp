/*
 * Pins the arithmetic of delegations with worked numbers: boss level per wave, hero strength,
 * duration, rewards, the time left and its clock text. The functions under test get their input as
 * arguments, so there is no fixture to set up and no order between the tests. Area and kSettings
 * supply small figures from which the expected values are worked out, so changing one of them
 * shifts several expectations.
 */
#include "core/rules/delegation.h"

#include <gtest/gtest.h>

#include "core/schema/rows/modes.h"

namespace asteron::Delegation {
namespace {

constexpr TimeSettings kSettings{.minMinutes = 10, .maxMinutes = 480, .minutesByLevel = 2};

DelegateData Area() {
    DelegateData area;
    area.boss_lv = 20;
    area.boss_lv_growth = 3;
    area.dia = 40;
    area.gacha_coupon_amount = 1;
    area.gacha_coupon_growth = 2;
    area.stone = 5;
    area.stone_growth = 1;
    return area;
}

// Records made here differ in area and end alone; the fixed start lies before each end used below.
S::PlayerDelegateStruct Running(std::string area, std::string end) {
    return {.id = "record " + area, .delegate_id = area, .start_datetime = "2025-01-15 12:00:00", .end_datetime = end};
}

TEST(DelegationRules, TheBossGrowsWithTheWaveAndHidesPastFiveDigits) {
    // The first wave has the plain boss level and later ones add the growth once per wave passed:
    // 20 + 3 × 3 = 29 for wave four.
    EXPECT_EQ(BossLevel(Area(), 1), 20);
    EXPECT_EQ(BossLevel(Area(), 4), 29);
    EXPECT_EQ(BossLevelText(99999), "Lv. 99999");
    EXPECT_EQ(BossLevelText(100000), "Lv. ???");
}

TEST(DelegationRules, AnAdvantageAddsHalfRoundingHalvesToEven) {
    const struct {
        int level;
        bool hasAdvantage;
        int strength;
    } cases[] = {{3, true, 4}, {5, true, 8}, {7, true, 10}, {4, true, 6}, {7, false, 7}};
    // Ties go to the even number: 4.5 becomes 4, 7.5 becomes 8 and 10.5 becomes 10. Rounding
    // halves up would fail on levels 3 and 7.
    for (const auto& [level, hasAdvantage, strength] : cases) {
        EXPECT_EQ(HeroStrength(level, hasAdvantage), strength) << level;
    }
    // Nature beats water, water beats fire and fire beats nature, whatever the letter case.
    EXPECT_TRUE(HasAdvantage("nature", "Water"));
    EXPECT_TRUE(HasAdvantage("Water", "fire"));
    EXPECT_TRUE(HasAdvantage("fire", "nature"));
    EXPECT_FALSE(HasAdvantage("water", "nature"));
    EXPECT_FALSE(HasAdvantage("fire", "fire"));
    EXPECT_FALSE(HasAdvantage("none", "nature"));
    EXPECT_FALSE(HasAdvantage("all", "water"));
}

TEST(DelegationRules, EachMissingLevelAddsMinutesBetweenTheBounds) {
    const struct {
        int bossLevel;
        int strength;
        float relicCut;
        int minutes;
    } cases[] = {
        {20, 20, 0, 10},     // as strong as the boss
        {20, 85, 0, 10},     // stronger
        {20, 19, 0, 12},     // one level short
        {20, 1, 0, 48},      //
        {900, 1, 0, 480},    // capped
        {20, 1, 25, 36},     // a quarter off
        {20, 1, 33.5f, 31},  // 66.5 % of 48 minutes, truncated
        {20, 1, 100, 10},    // the cut never goes below the shortest
        {20, 1, 150, 10},
    };
    // Two minutes per missing level go on top of the minimum: 19 missing levels give 10 + 38 = 48.
    // A cut of 33.5 % leaves 31.92, which drops to whole minutes before the change to seconds.
    for (const auto& [bossLevel, strength, relicCut, minutes] : cases) {
        EXPECT_EQ(DelegateSeconds(bossLevel, strength, kSettings, relicCut), minutes * 60)
            << bossLevel << " against " << strength << " with " << relicCut;
    }
}

TEST(DelegationRules, CouponsGrowInStepsOfWavesAndRelicsAddToTheStone) {
    // Coupons are 1 plus the whole part of (wave − 1) / 5 × 2. An integer division would lose the
    // step at wave four.
    EXPECT_EQ(RewardsAt(Area(), 1, 5, 0).coupons, 1);
    EXPECT_EQ(RewardsAt(Area(), 3, 5, 0).coupons, 1);  // 2 / 5 × 2 = 0.8
    EXPECT_EQ(RewardsAt(Area(), 4, 5, 0).coupons, 2);  // 3 / 5 × 2 = 1.2
    EXPECT_EQ(RewardsAt(Area(), 6, 5, 0).coupons, 3);
    EXPECT_EQ(RewardsAt(Area(), 6, 5, 0).dia, 40);
    EXPECT_EQ(RewardsAt(Area(), 6, 5, 0).stone, 10);
    EXPECT_EQ(RewardsAt(Area(), 6, 5, 25).stone, 12);  // 12.5 goes to the even neighbour
    EXPECT_EQ(RewardsAt(Area(), 6, 5, 35).stone, 14);  // 13.5 likewise
}

TEST(DelegationRules, TheEarliestEndWinsEvenWhenItIsDueNow) {
    const DateTime now = DateTime::Parse("2025-01-15 12:10:00");
    Records records;
    EXPECT_EQ(SecondsToEarliestEnd(records, now), 0);
    // An idle record has no end, so it must not count as one that is due at zero.
    records.insert_or_assign("1", {.id = "idle", .delegate_id = "1"});
    records.insert_or_assign("2", Running("2", "2025-01-15 12:30:00"));
    EXPECT_EQ(SecondsToEarliestEnd(records, now), 1200);
    records.insert_or_assign("3", Running("3", "2025-01-15 12:10:00"));
    EXPECT_EQ(SecondsToEarliestEnd(records, now), 0);
    records.insert_or_assign("4", Running("4", "2025-01-15 12:20:00"));
    EXPECT_EQ(SecondsToEarliestEnd(records, now), 0);  // not the later one after a zero
    records.insert_or_assign("5", Running("5", "2025-01-15 12:05:00"));
    // An end already past gives negative seconds, which tells overdue from due now.
    EXPECT_EQ(SecondsToEarliestEnd(records, now), -300);
}

TEST(DelegationRules, TheClockCountsHoursPastADay) {
    EXPECT_EQ(ClockText(25 * 3600 + 3 * 60 + 9), "25:03:09");
    EXPECT_EQ(ClockText(600), "00:10:00");
}

}  // namespace
}  // namespace asteron::Delegation
