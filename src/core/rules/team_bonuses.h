#pragma once

#include <vector>

#include "core/rules/heroes.h"
#include "core/rules/rule_hooks.h"

/// What heroes add for each other, in percent points: team buffs, and the passives of those in the fight.
namespace asteron::CommonUtil {

/// The team buffs that the preset completes; 0 for a hero outside it.
float GetTeamBuffStatBonus(const HeroRow& hero, E::StatType stat, int presetNum);
float GetTeamBuffStatBonus(const StatSources& from, const HeroRow& hero, E::StatType stat, int presetNum);
/// The team buffs that `team` completes, whether or not the hero is in it. Empty slots may be none.
float GetTeamBuffStatBonus(const HeroRow& hero, E::StatType stat, const std::vector<HeroRow>& team);
float GetTeamBuffStatBonus(const DataStore& tables, E::StatType stat, const std::vector<HeroRow>& team);

/// The stat passives that cover the hero; 0 outside a fight.
float GetPassiveStatBonus(const HeroRow& hero, E::StatType stat);
float GetPassiveStatBonus(const StatSources& from, const HeroRow& hero, E::StatType stat);

/// The attack of a team buff is final damage for the families that it names; others have no entry.
FinalDamageTable GetTeamBuffFinalDamagePerDic(int presetNum);

/// Passives on attack are final damage too. Every family in the fight has an entry.
FinalDamageTable GetPassiveFinalDamagePerDic();

}  // namespace asteron::CommonUtil
