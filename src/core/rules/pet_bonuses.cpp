/*
 * Computes what pets add in two ways: by being owned, through the levels of their stat lines, and
 * by being chosen for a mode, through their grade. Both come from table values that two helpers
 * grow, and the public functions differ in which pets they pick and whose data they read.
 */
#include "core/rules/pet_bonuses.h"

#include "base/enum_names.h"
#include "core/rules/fixed_point.h"
#include "core/rules/growth.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

// Adds to the caller's sum, so one total can run over many pets. A line at level 0 is still locked
// and gives nothing, not even its base. The table row needs a base and a growth for every line
// that the owned pet has.
void AddHoldValue(float& sum, const PetData& pet, const PlayerPetData& owned) {
    for (int line = 0; line < owned.level.size(); ++line) {
        if (owned.level[line] > 0) {
            sum += GetGrowthValuePer(pet.stat_base[line], pet.stat_growth[line], owned.level[line]);
        }
    }
}

float ParticipateValue(const PetData& pet, const PlayerPetData& owned) {
    return GetGrowthValuePer(pet.participate_base, pet.participate_growth, owned.grade);
}

}  // namespace

float GetPetHoldBonus(E::StatType stat) {
    return GetPetHoldBonus(ClientAccountSources(), stat);
}

// Only this sum over all pets is rounded; the form for a single pet returns its sum as it is.
float GetPetHoldBonus(const StatSources& from, E::StatType stat) {
    if (stat == E::StatType::critical_chance) {
        return 0;
    }
    const std::string statName = EnumName(stat);
    float sum = 0;
    for (const auto& owned : from.rows.All<PlayerPetData>()) {
        if (const auto pet = from.tables.Get<PetData>(owned->pet_id); pet->have_stat_type == statName) {
            AddHoldValue(sum, *pet, *owned);
        }
    }
    return Round4(sum);
}

float GetPetHoldBonus(std::string_view playerPetDataId) {
    float sum = 0;
    if (const auto owned = FindRow<PlayerPetData>(playerPetDataId)) {
        AddHoldValue(sum, *GetRow<PetData>(owned->pet_id), *owned);
    }
    return sum;
}

float GetPetParticipateValue(std::string_view effect, E::PetPresetType type) {
    return GetPetParticipateValue(ClientAccountSources(), effect, type);
}

float GetPetParticipateValue(const StatSources& from, std::string_view effect, E::PetPresetType type) {
    // Presets are stored under the number of their mode, written as text. The preset names the
    // player's own pet row, which in turn names the table row; a gap anywhere along this chain
    // gives 0.
    const auto preset = from.rows.Find<PlayerPetPresetData>(std::to_string(static_cast<int>(type)));
    if (!preset) {
        return 0;
    }
    const auto owned = from.rows.FindIf<PlayerPetData>([&](const auto& row) { return row.id == preset->pet_id; });
    const auto pet = owned ? from.tables.Find<PetData>(owned->pet_id) : nullptr;
    return pet && pet->participate_effect == effect ? ParticipateValue(*pet, *owned) : 0;
}

float GetPetParticipateBonus(std::string_view playerPetDataId) {
    const auto owned = FindRow<PlayerPetData>(playerPetDataId);
    const auto pet = owned ? FindRow<PetData>(owned->pet_id) : nullptr;
    return pet ? ParticipateValue(*pet, *owned) : 0;
}

}  // namespace asteron::CommonUtil
