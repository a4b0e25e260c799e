/*
 * Converts between tick counts, calendar fields and text. A moment is a single count on the
 * server's clock, never below zero; calendar fields are worked out from it through the chrono
 * calendar on each request. Parsers split the text, let a failed number fall outside the valid
 * range and then check the ranges once. Formatting goes through the pattern one run of equal
 * letters at a time.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include <fmt/core.h>

#include "base/strings.h"

namespace asteron {
namespace {

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr int kLastYear = 9999;
constexpr int kDaysInWeek = 7;
constexpr int kMonthsInYear = 12;

std::chrono::year_month_day Civil(DateTime moment) {
    // The count is never negative, so the division rounds down to the day. Day 719162 becomes
    // chrono's day 0, 1970-01-01.
    return std::chrono::sys_days(std::chrono::days(moment.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool IsDate(int year, int month, int day) {
    // The month is checked before DaysInMonth is asked, which needs a real one.
    return year >= 1 && year <= kLastYear && month >= 1 && month <= kMonthsInYear && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

bool IsTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

/// Takes "HH:mm" or "HH:mm:ss" with an optional fraction.
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() != 2 && parts.size() != 3) {
        return std::nullopt;
    }
    const int hour = TryParseInt(parts[0]).value_or(-1);
    const int minute = TryParseInt(parts[1]).value_or(-1);
    const double second = parts.size() == 3 ? TryParseDouble(parts[2]).value_or(-1) : 0;
    if (!IsTime(hour, minute, 0) || second < 0 || second >= 60) {
        return std::nullopt;
    }
    return TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute) + TimeSpan::FromSeconds(second);
}

/// Takes "Z", "+09:00" or "-05:00"; no zone means the server's.
std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text.empty()) {
        return DateTime::kUtcOffset;
    }
    if (text == "Z") {
        return TimeSpan();
    }
    // Skips the sign. The rest must have a colon, so "+0900" gives none.
    const auto offset = ParseTimeOfDay(text.substr(1));
    return offset && text.starts_with('-') ? -*offset : offset;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    // Slashes count as dashes, so "2024/5/1" reads like "2024-5-1".
    const auto parts = Split(Replace(text, "/", "-"), '-');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const int year = TryParseInt(parts[0]).value_or(0);
    const int month = TryParseInt(parts[1]).value_or(0);
    const int day = TryParseInt(parts[2]).value_or(0);
    return IsDate(year, month, day) ? std::optional(DateTime(year, month, day)) : std::nullopt;
}

std::string FormatField(DateTime moment, char letter, size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        case 'y':
            return padded(width <= 2 ? moment.Year() % 100 : moment.Year());
        case 'M':
            return padded(moment.Month());
        case 'd':
            return padded(moment.Day());
        case 'H':
            return padded(moment.Hour());
        case 'h':
            // Maps 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 is 12, and (13 + 11) % 12 + 1 is 1.
            return padded((moment.Hour() + 11) % 12 + 1);
        case 'm':
            return padded(moment.Minute());
        case 's':
            return padded(moment.Second());
        case 'f':
            // A second has seven digits of ticks, and the cut does not round: 2,500,000 ticks
            // print as "25" for "ff". More than seven letters still give seven digits.
            return fmt::format("{:07}", moment.Ticks() % TimeSpan::kTicksPerSecond).substr(0, width);
        default:
            return std::string(width, letter);
    }
}

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    const size_t dot = text.find('.');
    // A dot before the first colon ends the days, as in "1.02:00:00"; a later one starts a
    // fraction, as in "02:00:00.5". With neither, both searches give npos and the time parser
    // refuses the text.
    if (dot >= text.find(':')) {
        return ParseTimeOfDay(text);
    }
    const auto days = TryParseInt(text.substr(0, dot));
    const auto time = ParseTimeOfDay(text.substr(dot + 1));
    // The upper limit is the span of the whole calendar, which keeps the tick count well inside 64
    // bits.
    const bool isValid = days && time && *days >= 0 && *days <= (DateTime::MaxValue() - DateTime()).Days();
    return isValid ? std::optional(FromDays(*days) + *time) : std::nullopt;
}

std::string TimeSpan::ToString() const {
    if (ticks < 0) {
        // Division would make each part of a negative span negative, so the sign is written once:
        // -90 minutes give "-01:30:00".
        return "-" + (-*this).ToString();
    }
    const std::string days = Days() > 0 ? fmt::format("{}.", Days()) : "";
    return fmt::format("{}{:02}:{:02}:{:02}", days, Hours(), Minutes(), Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsDate(year, month, day) || !IsTime(hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("{}-{}-{} {}:{}:{} does not exist", year, month, day, hour, minute, second));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // The day count from chrono is negative before 1970, and the epoch's ticks bring the sum back
    // above zero.
    ticks = kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay +
            hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime moment;
    // The plus and minus operators come through here, so subtracting too much stops at the
    // earliest moment.
    moment.ticks = std::max<int64_t>(ticks, 0);
    return moment;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // The whole seconds are scaled as integers because 1.7e9 seconds are 1.7e16 ticks, more than a
    // double holds exactly. Rounding down keeps the fraction positive: -0.25 splits into -1 and
    // 0.75.
    const double whole = std::floor(seconds);
    return FromTicks(kUnixEpochTicks + static_cast<int64_t>(whole) * TimeSpan::kTicksPerSecond) + kUtcOffset +
           TimeSpan::FromSeconds(seconds - whole);
}

DateTime DateTime::MaxValue() {
    return {kLastYear, kMonthsInYear, 31, 23, 59, 59};
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const size_t dateEnd = trimmed.find_first_of(" T");
    const auto date = ParseDate(trimmed.substr(0, dateEnd));
    if (!date || dateEnd == std::string::npos) {
        return date;
    }
    const std::string rest = trimmed.substr(dateEnd + 1);
    // Only the text after the date is searched, since the date has dashes too. Without a zone the
    // whole rest is the time.
    const size_t timeEnd = std::min(rest.find_first_of("Z+-"), rest.size());
    const auto time = ParseTimeOfDay(rest.substr(0, timeEnd));
    const auto zone = ParseZone(rest.substr(timeEnd));
    // "2024-05-01T20:00:00Z" gives 20 - 0 + 9 = 29 hours, so 05:00 on May 2. The spans are summed
    // before they meet the date, so no step in between is cut off at the earliest moment.
    return time && zone ? std::optional(*date + (*time - *zone + kUtcOffset)) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto moment = TryParse(text)) {
        return *moment;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", text));
}

int64_t DateTime::ToUnixSeconds() const {
    return (UtcTicks() - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(Civil(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // The calendar's first day was a Monday.
    return static_cast<asteron::DayOfWeek>((ticks / TimeSpan::kTicksPerDay + 1) % kDaysInWeek);
}

DateTime DateTime::StartOfWeek() const {
    // Tick 0 is a Monday midnight, so the remainder is the time since the latest one.
    return FromTicks(ticks - ticks % (kDaysInWeek * TimeSpan::kTicksPerDay));
}

DateTime DateTime::AddMonths(int count) const {
    // Months are counted from zero so that division carries the year: January 2024 plus 1 is
    // 24289, which gives 2024 and remainder 1, February. A 31st then becomes the 29th. A year past
    // 9999 makes the constructor throw.
    const int months = Year() * kMonthsInYear + Month() - 1 + count;
    const int year = months / kMonthsInYear;
    const int month = months % kMonthsInYear + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        // A lone backslash at the end has nothing to keep and is printed itself.
        if (format.starts_with('\\') && format.size() > 1) {
            text += format[1];
            format.remove_prefix(2);
            continue;
        }
        // The length of the run is the field's width: "yyyy-MM" yields runs of 4, 1 and 2. The
        // last run finds no other letter, so npos is cut to what is left.
        const size_t width = std::min(format.find_first_not_of(format[0]), format.size());
        text += FormatField(*this, format[0], width);
        format.remove_prefix(width);
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, TimeSpan value) {
    return out << value.ToString();
}

std::ostream& operator<<(std::ostream& out, DateTime value) {
    return out << value.ToString();
}

}  // namespace asteron
