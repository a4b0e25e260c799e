#pragma once

#include <string>
#include <vector>

#include "core/rules/hero_family.h"
#include "core/rules/hero_formulas.h"
#include "core/rules/stat_sources.h"

/// The player's heroes: their keys, base stats, prices and teams.
namespace asteron::CommonUtil {

using HeroRow = Row<PlayerCharacterData>;

/// None for no hero.
Row<CharacterData> GetCharacterData(const HeroRow& hero);
Row<CharacterData> GetCharacterData(const DataStore& tables, const HeroRow& hero);

/// The hero's family: "RiZuru", or "RiZuru_" with the flag.
std::string GetControllerName(const HeroRow& hero, bool isContainsUnderBar = false);
std::string GetControllerName(const DataStore& tables, const HeroRow& hero, bool isContainsUnderBar = false);

E::Attribute GetAttribute(const HeroRow& hero);
E::Attribute GetAttribute(const DataStore& tables, const HeroRow& hero);

BigInteger GetBaseStatBigInteger(const HeroRow& hero, E::StatType stat);
float GetBaseStat(const HeroRow& hero, E::StatType stat);

/// Every level and grade of every owned hero raises the attack of all: this hero's share, and the sum. 0.1 is +10 %.
float GetCharLevelAttackBonus(const HeroRow& hero);
float GetAllCharacterLevelAttackBonus();
float GetAllCharacterLevelAttackBonus(const StatSources& from);

int GetNeedGoldCount(const HeroRow& hero);
int GetNeedDiaCount(const HeroRow& hero);

/// The heroes of a team preset in slot order, without the empty slots; none when there is no such preset.
std::vector<HeroRow> GetPresetHeroes(int presetNum);
std::vector<HeroRow> GetPresetHeroes(const DataStore& rows, int presetNum);

/// How many heroes of the preset beat the enemy's attribute.
int GetPresetWinAttributeCountByEnemy(E::Attribute enemyAttribute, int presetNum);

}  // namespace asteron::CommonUtil
