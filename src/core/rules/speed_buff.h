#pragma once

namespace asteron::CommonUtil {

/// Whether the timed buff that speeds the game up has seconds left.
bool IsUsedSpeedBuff();

/// The real seconds that `skillTime` game seconds take: fewer while the speed buff runs.
float GetSkillRemainTime(float skillTime);
/// The same, for the moment at which the buff starts or ends.
float GetSkillRemainTimeByChangeBuffState(float skillTime);

}  // namespace asteron::CommonUtil
