#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/store/row.h"
#include "engine/routine.h"
#include "net/request.h"

// The account's team presets and the requests that change them. What an answer does to the account holds even when the
// screen that asked is gone.

namespace asteron {

struct PlayerPresetData;

/// The presets of the four stage teams; 1 to 3 belong to the deal rank, the gold land and the collect event.
constexpr std::array kStagePresetNums{0, 4, 5, 6};

/// 1 to 4 for a stage team's preset, else 0.
int TeamNumberOf(int presetNum);

/// None while the server does not have it.
Row<PlayerPresetData> FindTeamPreset(int presetNum);

/// "set_player_party", not yet sent, with an owned hero's id or the empty text for each slot. Its answer is stored.
Request NewSetPartyRequest(int presetNum, const std::vector<std::string>& party);

/// Has the running battle take that preset over, with the pet behind it.
void FieldTeam(int presetNum);

/// Makes it the account's battle team. When the server refuses, the battle goes back to the account's team.
Routine CoSetTeamPreset(int presetNum);

}  // namespace asteron
