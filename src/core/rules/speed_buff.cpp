/*
 * Converts game time to real time with the speed buff's table row, as long as the player's row has
 * seconds left.
 */
#include "core/rules/speed_buff.h"

#include "core/schema/rows/battle.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

constexpr std::string_view kSpeedBuff = "buff_speed";

}  // namespace

bool IsUsedSpeedBuff() {
    const auto owned = FindRow<PlayerBuffData>(kSpeedBuff);
    return owned && owned->sec > 0;
}

float GetSkillRemainTime(float skillTime) {
    const auto buff = FindRow<BuffData>(kSpeedBuff);
    // With a status_val of 2, 10 game seconds take 5 real ones.
    return buff && IsUsedSpeedBuff() ? skillTime / buff->status_val : skillTime;
}

float GetSkillRemainTimeByChangeBuffState(float skillTime) {
    return GetSkillRemainTime(skillTime);
}

}  // namespace asteron::CommonUtil
