#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "core/store/row.h"

namespace asteron {

struct CharacterData;

constexpr int kPvPTeamSize = 3;

/// One filled slot of a preset, with the stats that the server wrote into it.
struct PvPMember {
    /// From 0; a team may have gaps, so this is not its place in the fight.
    int slot = 0;
    Row<CharacterData> hero;
    int level = 0;
    std::string targeting;
    BigInteger attack;
    BigInteger hp;
    float speed = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
    float defence = 0;
};

/// The player's own preset in the form in which an opponent's arrives; null when there is none.
Json OwnPvPPreset(int presetNum);

/// In slot order, without empty slots and unknown heroes. A fighter's index is its place in this list.
std::vector<PvPMember> ReadPvPTeam(const Json& preset);

/// The skill points that a hero gains each second in the arena; 0 without a skill, infinite for one without a cooldown.
float PvPSpPerSecond(const CharacterData& hero);

/// The health that a fighter starts with, for the health in its preset.
BigInteger PvPMaxHp(const BigInteger& presetHp);

BigInteger PvPTeamPower(const Json& preset);

/// In groups of three digits for as long as that fits on a card, else in the short form.
std::string PvPPowerText(const BigInteger& power);

}  // namespace asteron
