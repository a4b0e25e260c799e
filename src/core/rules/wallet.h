#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "core/schema/enums.h"
#include "core/store/row.h"

namespace asteron {

struct PlayerInfoData;
struct PlayerStoneData;
struct StoneData;

/// What the player can pay with: currencies and the stones that relics spend.
namespace CommonUtil {

/// The ids of the three stones.
inline const std::string water = "0";
inline const std::string fire = "1";
inline const std::string nature = "2";

/// The account's number field of that name; none when it has no such field.
std::optional<BigInteger> GetCurrencyAmount(const PlayerInfoData& account, std::string_view key);

/// Checks currencies and event coins, and shows a toast when they fall short. Any other cost counts as affordable.
bool IsEnoughMoney(E::ItemType costType, std::string_view costValue, const BigInteger& costAmount);

/// The stone of "water", "fire" or "nature"; empty for anything else.
std::string GetUseStoneTID(std::string_view stoneType);
/// A relic spends the stone of its attribute; one of "all" spends the stone that `stoneType` names.
std::string GetUseStoneTIDByRelicType(std::string_view relicType, std::string_view stoneType);

/// None when the player never had that stone.
Row<PlayerStoneData> GetPlayerStoneData(const Row<StoneData>& stone);
Row<PlayerStoneData> GetPlayerStoneData(std::string_view stoneId);
int GetPlayerStoneCount(std::string_view stoneId);

/// Spends stones, down to 0 at most. These two are false when the player never had that stone.
bool UsePlayerStone(std::string_view stoneId, int useCount);
bool SetPlayerStone(std::string_view stoneId, int count);

}  // namespace CommonUtil
}  // namespace asteron
