#pragma once

#include <string_view>

#include "core/rules/stat_sources.h"
#include "core/schema/enums.h"

/// What pets add, in percent points.
namespace asteron::CommonUtil {

/// All owned pets that raise this stat. No pet raises critical chance.
float GetPetHoldBonus(E::StatType stat);
float GetPetHoldBonus(const StatSources& from, E::StatType stat);
/// One owned pet, whatever its stat; 0 when it is not owned.
float GetPetHoldBonus(std::string_view playerPetDataId);

/// The pet chosen for a mode, when `effect` (such as "Hp_Up") is its effect; else 0.
float GetPetParticipateValue(std::string_view effect, E::PetPresetType type);
float GetPetParticipateValue(const StatSources& from, std::string_view effect, E::PetPresetType type);
/// One owned pet, whatever its effect; 0 when it is not owned.
float GetPetParticipateBonus(std::string_view playerPetDataId);

}  // namespace asteron::CommonUtil
