#pragma once

#include "base/geometry.h"
#include "core/schema/records/battle.h"

/// What a normal kill of the main battle earns.
namespace asteron::KillRewards {

/// Counts the kill and pays its experience and drops; the gold buff raises the amounts in `monster`. Answers the play
/// event that tells the server of it.
S::IngameNetEventStruct Pay(S::NetMonsterStruct& monster);

/// Throws the drops' icons out of an enemy that stood at `feet`; the coins fly to `goldCounter`.
void ThrowDrops(const S::NetMonsterStruct& monster, Vector3 feet, Vector3 goldCounter);

}  // namespace asteron::KillRewards
