#pragma once

#include <string>

namespace asteron {

struct PlayerPresetData;

/// The party that the map edits: the preset 0, changed in the store and sent only when the fight is entered.
namespace MapParty {

constexpr int kPresetNum = 0;
constexpr int kSlots = 5;

PlayerPresetData& Preset();
bool Holds(PlayerPresetData& party, const std::string& playerCharId);

/// Takes a companion out of the party, or puts it into the second or third slot. False when nothing changes.
bool Toggle(PlayerPresetData& party, const std::string& playerCharId);

}  // namespace MapParty
}  // namespace asteron
