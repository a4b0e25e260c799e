#pragma once

#include "core/schema/rows/heroes.h"
#include "server/context.h"

namespace asteron::server {

inline constexpr int kArenaTeamSize = 3;

/// The preset as clients get it: its first three heroes have their present levels, final stats and power.
PlayerPresetData WithArenaStats(Context& owner, PlayerPresetData preset);

/// The power of those three, which may exceed the preset's 32-bit field.
BigInteger ArenaPower(Context& owner, const PlayerPresetData& preset);

}  // namespace asteron::server
