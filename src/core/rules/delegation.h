#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "core/schema/records/progress.h"

namespace asteron {

struct DelegateData;

/// The rules of hero delegation that the client shows and the server pays by. Levels and amounts are those of the
/// table; rates are single precision, as written.
namespace Delegation {

/// The player's record of each area, by area id, in the order the server listed them.
using Records = OrderedMap<std::string, S::PlayerDelegateStruct>;

/// The settings that bound a delegation's length, in minutes.
struct TimeSettings {
    int minMinutes = 0;
    int maxMinutes = 0;
    /// Added for each level by which the team falls short of the boss.
    int minutesByLevel = 0;
};

/// What a collection pays, besides what the server adds.
struct Rewards {
    int dia = 0;
    int coupons = 0;
    int stone = 0;
};

/// The level of an area's boss at a wave, which starts at 1.
int BossLevel(const DelegateData& area, int wave);

/// "Lv. 12"; a level past 99999 is "Lv. ???".
std::string BossLevelText(int level);

/// Nature beats water, water beats fire, fire beats nature; attributes are read without regard to case.
bool HasAdvantage(std::string_view heroAttribute, std::string_view bossAttribute);

/// A hero's level, half as much again with the advantage, the half going to the even neighbour.
int HeroStrength(int level, bool hasAdvantage);

/// Seconds that a team of this strength stays away. `relicCut` is the percent that relics take off.
int DelegateSeconds(int bossLevel, int teamStrength, const TimeSettings& settings, float relicCut);

/// The preview of an area's rewards at a wave. `couponDiv` is the number of waves per step of coupon growth and
/// `stoneBonus` the percent that relics add to the stone.
Rewards RewardsAt(const DelegateData& area, int wave, int couponDiv, float stoneBonus);

/// Seconds from `now` to the earliest end among the records that have one; negative when it has passed, 0 with none.
double SecondsToEarliestEnd(const Records& records, DateTime now);

/// A record with a start time is running or waits to be collected.
bool IsStarted(const S::PlayerDelegateStruct& record);

/// "25:03:09": hours are not wrapped at a day.
std::string ClockText(int seconds);

}  // namespace Delegation
}  // namespace asteron
