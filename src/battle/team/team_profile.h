#pragma once

#include <vector>

#include "base/json.h"
#include "core/store/row.h"

// The record from which other players see this player's team, in the stage ranking and in the guild.

namespace asteron {

struct PlayerCharacterData;

/// The record of these heroes, or of the units in the fight. Costumes and exclusive equipment pair with the heroes
/// only by position, and those arrays may be shorter.
Json GetPlayerSimpleInfo(const std::vector<Row<PlayerCharacterData>>& heroes);
Json GetPlayerSimpleInfo();

/// Sends "set_player_simple_info"; nothing depends on its answer.
void SendPlayerSimpleInfo(Json info);

}  // namespace asteron
