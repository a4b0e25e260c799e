#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace asteron {

BOOST_DEFINE_ENUM_CLASS(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A length of time, which may be negative, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    /// Reads "HH:mm", "HH:mm:ss" and "d.HH:mm:ss".
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }

    /// The parts of a clock reading: 90 minutes are 1 hour and 30 minutes.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    /// "[-][d.]HH:mm:ss".
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    static constexpr TimeSpan Of(double count, int64_t unit) {
        return TimeSpan(static_cast<int64_t>(count * static_cast<double>(unit) + (count < 0 ? -0.5 : 0.5)));
    }

    int64_t ticks = 0;
};

/// A moment as the server's wall clock (UTC+9) shows it. The default is the earliest, 0001-01-01 00:00:00.
class DateTime {
public:
    static constexpr TimeSpan kUtcOffset = TimeSpan::FromTicks(9 * TimeSpan::kTicksPerHour);
    static constexpr std::string_view kWireFormat = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    /// Throws for a day or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static int DaysInMonth(int year, int month);

    /// Reads the wire format, a bare date, and the ISO form, whose zone is converted to the server's.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    /// Ticks since 0001-01-01 00:00:00, on the server's clock and in UTC.
    int64_t Ticks() const { return ticks; }
    int64_t UtcTicks() const { return ticks - kUtcOffset.Ticks(); }
    int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    asteron::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

    /// The midnight that began this day, this week (Monday) and this month.
    DateTime Date() const { return *this - TimeOfDay(); }
    DateTime StartOfWeek() const;
    DateTime StartOfMonth() const { return {Year(), Month(), 1}; }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// The day is cut to the length of the new month.
    DateTime AddMonths(int count) const;

    /// Knows yyyy, yy, M, d, H, h, m, s (doubled for two digits) and f; a backslash keeps the next character.
    std::string ToString(std::string_view format = kWireFormat) const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& out, TimeSpan value);
std::ostream& operator<<(std::ostream& out, DateTime value);

}  // namespace asteron
