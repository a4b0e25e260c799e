/*
 * Turns a length of time into an absolute end moment, and the time left until that moment into
 * display text. The overloads that take numbers build a TimeSpan and pass it to the TimeSpan
 * overload, which adds it to the clock and stores the sum in _expireTime. The text methods go the
 * other way through RemainTime and show the two largest units.
 */
#include "core/schema/records/expire_timer.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"

namespace asteron::S {
namespace {

/// Longer than the whole calendar, yet short enough to count in ticks.
constexpr float kEndlessSeconds = 4e11f;

}  // namespace

TimeSpan ExpireTimer::RemainTime() const {
    return _expireTime - Clock::Now();
}

void ExpireTimer::Active(float seconds) {
    // The clamp must come before the cast, because converting a float outside the 64-bit range is
    // undefined. The largest float, about 3.4e38, becomes 4e11 seconds here.
    const float ticks = std::clamp(seconds, -kEndlessSeconds, kEndlessSeconds) * TimeSpan::kTicksPerSecond;
    Active(TimeSpan::FromTicks(static_cast<std::int64_t>(ticks)));
}

void ExpireTimer::Active(int seconds) {
    Active(TimeSpan::FromSeconds(seconds));
}

void ExpireTimer::Active(int hours, int minutes, int seconds) {
    Active(TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds));
}

void ExpireTimer::Active(TimeSpan duration) {
    const DateTime now = Clock::Now();
    // The bounds are the distances from now to both ends of the calendar, so the sum cannot leave
    // it. They hold only for the same now that is added, hence the single clock reading.
    _expireTime = now + std::clamp(duration, DateTime::MinValue() - now, DateTime::MaxValue() - now);
}

std::string ExpireTimer::GetRemainTimeToString() const {
    // Read once, so that both units come from the same instant.
    const TimeSpan left = RemainTime();
    if (left <= TimeSpan()) {
        return {};
    }
    if (left.Days() >= 1) {
        return Format("{0}일 {1}시간 님음", left.Days(), left.Hours());
    }
    if (left.Hours() >= 1) {
        return Format("{0}시간 {1}분 님음", left.Hours(), left.Minutes());
    }
    if (left.Minutes() >= 1) {
        return Format("{0}분 {1}초 님음", left.Minutes(), left.Seconds());
    }
    // With half a second left this shows 0 seconds, not an empty string.
    return Format("{0}초 님음", left.Seconds());
}

std::string ExpireTimer::GetRemainTimeToShortString() const {
    constexpr std::string_view kPair = "{0:D2}:{1:D2}";
    const TimeSpan left = RemainTime();
    if (left <= TimeSpan()) {
        return {};
    }
    if (left.Days() >= 1) {
        return Format(kPair, left.Days(), left.Hours());
    }
    if (left.Hours() >= 1) {
        return Format(kPair, left.Hours(), left.Minutes());
    }
    // The text carries no units: 1 hour 30 minutes and 1 minute 30 seconds both give "01:30".
    return Format(kPair, left.Minutes(), left.Seconds());
}

}  // namespace asteron::S
