#pragma once

#include <string>
#include <vector>

// A destiny buff names up to five hero families, and holds for a team that fields them all.

namespace asteron {

struct PlayerPresetData;
struct TeamBuffData;

namespace Destiny {

/// The families that a buff names.
std::vector<std::string> NeededFamilies(const TeamBuffData& buff);

/// The owned heroes' ids by slot; an empty slot has the empty text.
std::vector<std::string> HeroIdsOf(const PlayerPresetData& preset);

/// Whether every needed family has a hero among those ids; ids of no owned hero match nothing.
bool IsIncludeCharInPreset(const std::vector<std::string>& needCharList,
                           const std::vector<std::string>& presetCharList);

/// Whether a hero of the family stands in a stored team of any mode.
bool IsContain(const std::string& family);

}  // namespace Destiny
}  // namespace asteron
