#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "core/store/row.h"

// The gold land's buff groups: a group names up to three heroes or attributes, and a team of three that has them all
// earns a share more gold. The client previews the gold by these rules and the server pays by them.
namespace asteron {

class DataStore;
struct CharacterData;

namespace S {
struct PlayerGoldLandStruct;
}

namespace GoldLand {

constexpr int CONDITION_COUNT = 3;

/// The group that holds when no group of the day does; the server knows it as "base".
S::PlayerGoldLandStruct BaseGroup();

/// The name under which the server knows a group: its key up to the first "_", or the whole key.
std::string GroupName(std::string_view key);

/// The setting that holds a group's percentage of the base gold.
std::string PercentSettingId(std::string_view key);

/// "water", "fire", "nature" and "all" name an attribute; anything else names a hero by its family.
bool IsChar(std::string_view condition);

/// How one condition of a group fares against a team.
struct ConditionCell {
    enum class Kind { Empty, Hero, Attribute };
    Kind kind = Kind::Empty;
    std::string condition;
    bool isMet = false;
    /// For a hero: the first hero row of that family, which the cell shows. None when no row has it.
    Row<CharacterData> model;
    /// For an attribute: the team's hero that met it.
    Row<CharacterData> metBy;
};

struct GroupMatch {
    std::array<ConditionCell, CONDITION_COUNT> cells;
    /// Every condition has its own hero of the team. A group without conditions is met by any team.
    bool isMet = false;
};

/// Tests a group against the team's heroes, in slot order. A hero may meet a hero condition that follows the attribute
/// it met, but not an attribute that follows its hero condition.
GroupMatch Match(const S::PlayerGoldLandStruct& group, const std::vector<Row<CharacterData>>& team,
                 const DataStore& tables);

/// The gold of a won level under a group of `percent` (100 leaves it as it is).
BigInteger Reward(const BigInteger& baseGold, int percent);

}  // namespace GoldLand
}  // namespace asteron
