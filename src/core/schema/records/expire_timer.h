#pragma once

#include <string>

#include "base/date_time.h"
#include "core/schema/describe.h"

namespace asteron::S {

/// A moment at which something runs out. One that was never set has expired. Every call reads the clock anew.
struct ExpireTimer {
    DateTime _expireTime;

    DateTime ExpireTime() const { return _expireTime; }
    /// Negative once expired.
    TimeSpan RemainTime() const;
    bool IsExpire() const { return RemainTime() <= TimeSpan(); }

    int Days() const { return RemainTime().Days(); }
    int Hours() const { return RemainTime().Hours(); }
    int Minutes() const { return RemainTime().Minutes(); }
    int Seconds() const { return RemainTime().Seconds(); }
    double TotalDays() const { return RemainTime().TotalDays(); }
    double TotalHours() const { return RemainTime().TotalHours(); }
    double TotalMinutes() const { return RemainTime().TotalMinutes(); }
    double TotalSeconds() const { return RemainTime().TotalSeconds(); }

    /// Expires this long from now. The largest float or duration means never, the lowest means always.
    void Active(float seconds);
    void Active(int seconds);
    void Active(int hours, int minutes, int seconds);
    void Active(TimeSpan duration);
    void Active(DateTime moment) { _expireTime = moment; }
    /// In seconds; a negative time brings the end nearer.
    void AddExpireTimeTime(float addTime) { _expireTime = _expireTime.AddSeconds(addTime); }

    /// The two largest units in words; empty once expired.
    std::string GetRemainTimeToString() const;
    /// The two largest units as "01:30"; empty once expired.
    std::string GetRemainTimeToShortString() const;
};
ASTERON_FIELDS(ExpireTimer, _expireTime)

}  // namespace asteron::S
