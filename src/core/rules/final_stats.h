#pragma once

#include <vector>

#include "core/rules/heroes.h"

/// The stats that a hero fights with: its base stats with every bonus. Nothing is clamped here.
namespace asteron::CommonUtil {

/// The preset number that leaves team buffs out.
constexpr int kNoPreset = -1;

/// Hp or attack. A `team` with entries stands in for the preset's members. Without `from`, these read the client's
/// store and the fight in play.
BigInteger GetFinalStatBigInteger(const HeroRow& hero, E::StatType stat, int presetNum = kNoPreset,
                                  const std::vector<HeroRow>& team = {});
BigInteger GetFinalStatBigInteger(const StatSources& from, const HeroRow& hero, E::StatType stat, int presetNum,
                                  const std::vector<HeroRow>& team);

/// Any other stat, in percent. A `team` with entries stands in for the preset's members.
float GetFinalStat(const HeroRow& hero, E::StatType stat, int presetNum = kNoPreset,
                   const std::vector<HeroRow>& team = {});
float GetFinalStat(const StatSources& from, const HeroRow& hero, E::StatType stat, int presetNum,
                   const std::vector<HeroRow>& team);

/// The factor on hp from team buffs, passives and the lab. It is applied only when above 1.
float GetFinalHpBuffPer(const HeroRow& hero, int presetNum, const std::vector<HeroRow>& team = {});
float GetFinalHpBuffPer(const StatSources& from, const HeroRow& hero, int presetNum, const std::vector<HeroRow>& team);

/// Combat power; the critical stats are in percent.
BigInteger GetFinalPower(const BigInteger& attack, const BigInteger& hp, float critChance, float critDamage);
BigInteger GetFinalPower(const HeroRow& hero, int presetNum = kNoPreset);

/// The power of the team in the fight, with its team buffs; 0 outside a fight.
BigInteger GetTeamTotalPower();

}  // namespace asteron::CommonUtil
