#pragma once

#include "core/rules/heroes.h"
#include "core/rules/rule_hooks.h"

/// The final-damage bonuses of one hero, in percent points. The hero may be none.
namespace asteron::CommonUtil {

/// The entry of the hero's family, under either of its names; 0 when there is none.
float GetFamilyFinalDamage(const FinalDamageTable& table, const HeroRow& hero);

float GetPassiveFinalDamage(const HeroRow& hero);
float GetEquipFinalDamage(const HeroRow& hero);
float GetAmpleLabFinalDamage(const HeroRow& hero);

/// Those three with the bonuses of costumes, badges and owned pets. Team buffs are not in it.
float GetSumFinalDamage(const HeroRow& hero);

}  // namespace asteron::CommonUtil
