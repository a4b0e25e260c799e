/*
 * Works out the numbers of a hero delegation: the boss's level, a hero's strength, the time away,
 * the rewards and the countdown. An attribute advantage raises a hero's strength, and the gap
 * between boss level and team strength sets the time. The functions keep no state between calls,
 * so equal arguments and equal tables give equal results.
 */
#include "core/rules/delegation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/enum_names.h"
#include "base/format.h"
#include "core/rules/growth.h"
#include "core/schema/rows/modes.h"
#include "core/store/net_data_util.h"

namespace asteron::Delegation {
namespace {

constexpr int kHighestShownLevel = 99999;
constexpr float kAdvantageFactor = 1.5f;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

int Truncate(float value) {
    return static_cast<int>(std::clamp(value, static_cast<float>(std::numeric_limits<int>::min()),
                                       static_cast<float>(std::numeric_limits<int>::max())));
}

/// To the nearest integer, halves to the even one.
int RoundHalfEven(float value) {
    // std::nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour.
    return Truncate(std::nearbyint(value));
}

}  // namespace

int BossLevel(const DelegateData& area, int wave) {
    return Truncate(CommonUtil::GetGrowthValuePer(static_cast<float>(area.boss_lv),
                                                  static_cast<float>(area.boss_lv_growth), wave, 1));
}

std::string BossLevelText(int level) {
    return level > kHighestShownLevel ? std::string("Lv. ???") : Format("Lv. {0}", level);
}

bool HasAdvantage(std::string_view heroAttribute, std::string_view bossAttribute) {
    const auto hero = TryParseEnum<E::Attribute>(heroAttribute, /*ignoreCase=*/true);
    const auto boss = TryParseEnum<E::Attribute>(bossAttribute, /*ignoreCase=*/true);
    // An attribute that cannot be parsed means no advantage, not an error.
    return hero && boss && NetDataUtil::GetVS(*hero, *boss) == E::AttributeVSResult::Win;
}

int HeroStrength(int level, bool hasAdvantage) {
    // Level 5 becomes 7.5 and then 8, while level 3 becomes 4.5 and then 4.
    return hasAdvantage ? RoundHalfEven(static_cast<float>(level) * kAdvantageFactor) : level;
}

int DelegateSeconds(int bossLevel, int teamStrength, const TimeSettings& settings, float relicCut) {
    int64_t minutes = settings.minMinutes;
    // Widened before subtracting, so that extreme levels cannot overflow. With a minimum of 30
    // minutes, 10 per level and a maximum of 240, a boss of 50 against a team of 45 takes 30 + 5 *
    // 10 = 80. A team that equals or beats the boss stays at the minimum.
    if (const int64_t shortfall = static_cast<int64_t>(bossLevel) - teamStrength; shortfall >= 1) {
        minutes = std::min<int64_t>(minutes + settings.minutesByLevel * shortfall, settings.maxMinutes);
    }
    // The cut applies after the cap, so it also shortens a delegation of maximum length: 25
    // percent off 80 minutes leaves 60, or 3600 seconds. The final clamp takes the larger setting
    // as its upper bound because std::clamp needs bounds in order.
    if (relicCut > 0) {
        minutes = Truncate((100 - relicCut) * static_cast<float>(minutes) * 0.01f);
    }
    // A cut of 100 or more still leaves the shortest delegation.
    minutes = std::clamp<int64_t>(minutes, settings.minMinutes, std::max(settings.minMinutes, settings.maxMinutes));
    return static_cast<int>(minutes) * kSecondsPerMinute;
}

Rewards RewardsAt(const DelegateData& area, int wave, int couponDiv, float stoneBonus) {
    // Divided as floats, so coupons also grow between full steps. At wave 6 with a couponDiv of
    // 10, half a step of a growth of 4 adds 2 coupons. A couponDiv of 0 or less means no growth
    // and avoids a division by zero.
    const float steps = couponDiv > 0 ? static_cast<float>(wave - 1) / static_cast<float>(couponDiv) : 0;
    Rewards rewards{.dia = area.dia};
    rewards.coupons =
        Truncate(static_cast<float>(area.gacha_coupon_amount) + steps * static_cast<float>(area.gacha_coupon_growth));
    float stone = static_cast<float>(area.stone) + static_cast<float>(wave - 1) * static_cast<float>(area.stone_growth);
    // With a bonus the stone is rounded to the nearest integer; without one its fraction is simply
    // cut off below.
    if (stoneBonus > 0) {
        stone = std::nearbyint((stoneBonus + 100) * stone * 0.01f);
    }
    rewards.stone = Truncate(stone);
    return rewards;
}

double SecondsToEarliestEnd(const Records& records, DateTime now) {
    // The earliest end wins even when it is exactly now: a zero is a time, not "none yet".
    std::optional<double> earliest;
    for (const auto& [area, record] : records) {
        // A record without an end has no time to parse and must not take part in the comparison.
        if (record.end_datetime.empty()) {
            continue;
        }
        const double left = (DateTime::Parse(record.end_datetime) - now).TotalSeconds();
        if (!earliest || *earliest > left) {
            earliest = left;
        }
    }
    return earliest.value_or(0);
}

bool IsStarted(const S::PlayerDelegateStruct& record) {
    return !record.start_datetime.empty();
}

std::string ClockText(int seconds) {
    // 90189 seconds give 25 hours, 3 minutes and 9 seconds. The remainder of the hour is taken
    // first and then split into minutes.
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                  seconds % kSecondsPerMinute);
}

}  // namespace asteron::Delegation
