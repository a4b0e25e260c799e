/*
 * Checks how DateTime reads and writes times in a zone nine hours ahead of UTC, and its calendar
 * arithmetic.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

namespace asteron {
namespace {

TEST(DateTime, ReadsEveryFormIntoTheServersZone) {
    // A text without an offset is already in the server's time. 15:30 at -05:00 is 20:30 UTC, and
    // nine hours more give 05:30 on the next day, March 1 in a leap year.
    for (const char* text : {"2024-03-01 05:30:00", "2024-03-01T05:30:00", "2024-02-29T20:30:00.000Z",
                             "2024-02-29T15:30:00-05:00", "2024-03-01 05:30"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 3, 1, 5, 30)) << text;
    }
    for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-03-01 24:00:00", "0000-00-00 00:00:00"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToString(), "1970-01-01 09:00:00");
    // Ticks are counted in UTC from year 1, so the nine hours shown above are not in them.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).UtcTicks(), 621355968000000000);
}

TEST(DateTime, WeeksTurnOnMondayAndMonthsKeepTheirLength) {
    const DateTime sundayNight(2024, 3, 31, 23, 59, 59);
    EXPECT_EQ(sundayNight.DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(sundayNight.StartOfWeek(), DateTime(2024, 3, 25));
    EXPECT_EQ(sundayNight.AddSeconds(1).StartOfWeek(), DateTime(2024, 4, 1));
    // February 2025 has no 31st, so the day is cut to the 28th and the time is kept.
    EXPECT_EQ(sundayNight.AddMonths(11), DateTime(2025, 2, 28, 23, 59, 59));
    EXPECT_EQ((DateTime(2024, 3, 30, 22) - sundayNight).ToString(), "-1.01:59:59");
}

}  // namespace
}  // namespace asteron
