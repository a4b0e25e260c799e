#pragma once

#include <array>
#include <string>

#include "core/store/row.h"

namespace asteron {

struct PlayerCharacterData;

struct PowerCell {
    std::string text;

    /// Whether the shown value is above 0.
    bool isActive = false;
};

/// Attack, critical chance and damage, hp, super-critical chance and damage, and final damage.
using PowerRow = std::array<PowerCell, 7>;

/// The hero's own values; what common and exclusive equipment, relics, buff cards, the lab, costumes, badges and pets
/// add; and the totals, which also count sources that have no row, such as the team buffs of `presetNum`.
std::array<PowerRow, 10> BreakDownPower(const Row<PlayerCharacterData>& hero, int presetNum);

}  // namespace asteron
