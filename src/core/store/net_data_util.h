#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "base/enum_names.h"
#include "core/schema/enums.h"
#include "core/store/item_key.h"
#include "core/store/rows.h"

namespace asteron {

struct PlayerCharacterData;

namespace S {
struct ItemStruct;
}

/// Small questions about the client's store. Those that the server asks too can be given another store.
namespace NetDataUtil {

/// The id of the logged-in player, under which the account row is stored. The connection sets it.
inline std::string PlayerId;

using asteron::PlayerInfo;
using asteron::ToText;

int PlayerAccountLevel();
/// The last level of the table that `exp` reaches, or 1.
int AccountLevel(const BigInteger& exp, const DataStore& store = ClientStore());

/// Days, hours, minutes and seconds, each followed by a blank; units that are zero are left out.
std::string ToTimeText(int sec, bool isContainsRemainText = false);
std::string ToMinuteText(int sec, bool isContainsRemainText = false);
/// The format of a bonus of this status type.
std::string GetTextStatysType(std::string_view statusType);

/// An item as requests carry it.
Json GetItemJObject(const BigInteger& amount, E::ItemType type, std::string_view value);

/// Nature beats water, water fire and fire nature. Equal elements draw, and every other pair loses.
E::AttributeVSResult GetVS(E::Attribute attacker, E::Attribute target);

/// Takes a member's name in any letter case, or its number; throws for anything else.
template <class T>
T ToEnum(std::string_view text) {
    return ParseEnum<T>(text, /*ignoreCase=*/true);
}

/// The row type that describes items of this kind, or null.
const RowType* GetBindType(E::ItemType type);
/// Name and icon of an item: from its own row, else from its kind's, else none.
Row<IItemKey> GetItemData(E::ItemType type, std::string_view value);
Row<IItemKey> GetItemData(const S::ItemStruct& item);
/// Whether the tables know the item itself: a row of its kind's own table or, for a kind that has none, the kind's row.
/// An unknown chip or card is not known, though `GetItemData` names it by its kind.
bool HasItemRow(E::ItemType type, std::string_view value);

/// Whether the player has this much gold or dia; any other cost throws.
bool HaveCheck(E::ItemType costType, std::string_view costValue, const BigInteger& costAmount);

/// The first owned hero whose controller name contains `controllerName`, or none.
Row<PlayerCharacterData> GetPlayerCharacterDataByController(std::string_view controllerName);
bool IsOverStar7(std::string_view characterDataId);

/// These throw when the setting is missing or is no such number.
int GetGlobalSettingInt(std::string_view key, const DataStore& store = ClientStore());
float GetGlobalSettingFloat(std::string_view key, const DataStore& store = ClientStore());
int GetGuildSettingInt(std::string_view key, const DataStore& store = ClientStore());
float GetGuildSettingFloat(std::string_view key, const DataStore& store = ClientStore());

}  // namespace NetDataUtil
}  // namespace asteron
