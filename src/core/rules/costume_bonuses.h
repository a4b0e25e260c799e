#pragma once

#include "core/schema/enums.h"
#include "core/store/row.h"

namespace asteron {

struct CostumeBadgeBonusData;
struct PlayerCostumeData;

/// What the owned costumes add for all heroes, worn or not, in percent points.
namespace CommonUtil {

struct StatSources;

/// Hp, attack and critical damage from their levels; nothing until the account has opened costumes.
float GetCostumeLevelBonus(E::StatType stat);
float GetCostumeLevelBonus(const StatSources& from, E::StatType stat);
/// Attack from the dice of their badges.
float GetCostumeBadgeBonus(E::StatType stat);
float GetCostumeBadgeBonus(const StatSources& from, E::StatType stat);
/// Super-critical damage from their growth rolls, whatever stat a roll names.
float GetCostumeGrowthBonus(E::StatType stat);
float GetCostumeGrowthBonus(const StatSources& from, E::StatType stat);

/// Final damage from reaching the levels 50 and 100.
float GetCostumeFinalDamagePer();
/// Super-critical damage from the growth rolls of that stat on costumes of level 100.
float GetCostumeSuperCriticalDamagePer();

/// The three badges of a costume together.
int GetCostumeDiceSum(const PlayerCostumeData& costume);
/// The first badge bonus, in table order, that the costume's dice reach; or none.
Row<CostumeBadgeBonusData> GetCostumeBadgeTier(const PlayerCostumeData& costume);
/// The final damage of that bonus.
float GetCostumeBadgeFinalDamagePer(const Row<PlayerCostumeData>& costume);
float GetAllCostumeBadgeFinalDamagePer();

}  // namespace CommonUtil
}  // namespace asteron
