#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/schema/records/pvp.h"
#include "engine/sprite.h"

namespace asteron::PvPLeagues {

/// In the order of the reward board.
constexpr std::array<std::string_view, 5> kIds{"MASTER", "DIAMOND", "GOLD", "SILVER", "BRONZE"};

/// False until a player's first fight.
bool IsPlaced(std::string_view league);

/// A player who is not placed counts as bronze.
std::string Name(std::string_view league);
Sprite Emblem(std::string_view league);

/// The player's own entry, from the objects "player_pvp" and "my_rank" of an answer; either may be missing.
S::PvPRankStruct OwnRank(const Json& playerPvP, const Json& myRank);

}  // namespace asteron::PvPLeagues
