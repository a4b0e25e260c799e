#pragma once

#include <string>
#include <string_view>

#include "core/schema/enums.h"
#include "core/store/row.h"

// What the hero screens have in common.

namespace asteron {

struct CharacterData;
struct PlayerCharacterData;

/// The line that tells what owning heroes adds to the attack of all; a `bonus` of 0.1 is 10 %.
std::string HoldEffectText(float bonus);

/// The family's first row in the table, which is that of grade 1; none for an unknown family.
Row<CharacterData> FirstRowOfFamily(std::string_view family);

/// None when the player owns no hero of that family.
Row<PlayerCharacterData> OwnedHeroOfFamily(std::string_view family);

/// Has the hero recompute its stats, if it is in the fight.
void RefreshFightingHero(const std::string& playerCharacterId);

/// Adds to the "COUNT" of a goal.
void CountGoal(E::GoalType goal, int amount = 1);

}  // namespace asteron
