#pragma once

#include <string_view>

#include "core/schema/rows/heroes.h"
#include "core/store/data_store.h"

/// The formulas of one hero. They read nothing but `tables`, which holds the hero table and the settings, so the local
/// server shares them; heroes.h has the same over the client's store.
namespace asteron::CommonUtil {

/// The stat level with which grade 6 ends; the super-critical stats count their levels from there.
constexpr int kSuperCriticalStartLevel = 105000;

/// The kinds of stat that a formula can be asked for. Each logs an error and is false for a stat of the other kind.
bool CheckBigIntegerStat(E::StatType stat);
bool CheckPercentStat(E::StatType stat);

/// Hp or attack before any bonus. Each star tier that the stat's level reaches adds its own base and growth.
BigInteger GetBaseStatBigInteger(const DataStore& tables, const PlayerCharacterData& hero, E::StatType stat);

/// A critical stat (grades 1 to 6) or super-critical stat (from grade 7) before any bonus, in percent.
float GetBaseStat(const DataStore& tables, const PlayerCharacterData& hero, E::StatType stat);

/// For "hp", "attack", "critchance" and "critdamage"; 0 for any other name.
int GetStatLevel(const PlayerCharacterData& hero, std::string_view stat);

/// The gold of one level-up; 0 at the last level of the last grade.
int GetNeedGoldCount(const DataStore& tables, const PlayerCharacterData& hero);

/// The dia of a grade up; 0 at the last level of the last grade, and for a hero that `jumps` lists.
int GetNeedDiaCount(const DataStore& tables, const PlayerCharacterData& hero, const Row<PlayerJumpTicketData>& jumps);

/// Combat power; the critical stats are in percent.
BigInteger GetFinalPower(const DataStore& tables, const BigInteger& attack, const BigInteger& hp, float critChance,
                         float critDamage);

}  // namespace asteron::CommonUtil
