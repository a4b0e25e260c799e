#pragma once

#include "base/big_integer.h"
#include "core/rules/rule_hooks.h"
#include "core/schema/enums.h"
#include "core/store/row.h"
#include "engine/ref.h"

namespace asteron {

class BaseCharacterInfo;
struct PlayerCharacterData;

namespace S {
struct PvPCharacterStruct;
}

/// Turns one blow into an amount of damage.
namespace DamageCalculator {

/// Reads the formula's settings; once the tables are loaded, and before any fight.
void Init();

/// 0 for an immune target, else at least 1.
BigInteger GetTotalDamage(const Ref<BaseCharacterInfo>& attacker, const Ref<BaseCharacterInfo>& target, bool& isCrit,
                          bool& isSuperCrit, bool isIgnoreDefence = false);

/// The same for simulated fighters, without fever, pets, super-critical hits and final damage.
BigInteger GetPvPTotalDamage(const S::PvPCharacterStruct& attacker, const S::PvPCharacterStruct& target, bool& isCrit,
                             bool isIgnoreDefence = false);

/// Rebuilds the table of one source of final damage; the tables outlive the scenes. The preset matters for team buffs
/// and the deal rank: 0 is the one in play, -1 none.
void RefreshFinalDamageBuff(E::FinalDamageBuffType type, int teamBuffPresetNum = 0);

/// A source's table as of its last refresh.
const FinalDamageTable& GetFinalDamageTable(E::FinalDamageBuffType type);

/// The hero's final damage in the current mode, in percent; 0 for no hero.
float GetFinalDamageBuffPer(const Row<PlayerCharacterData>& playerCharacterData);

}  // namespace DamageCalculator
}  // namespace asteron
