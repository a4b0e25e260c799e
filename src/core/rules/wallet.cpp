/*
 * Tells what the account holds, whether a cost can be paid, and which stone a relic spends, and it
 * changes stone counts. The cost check first finds the held amount for the item type, looking
 * currencies up by name among the account's described fields. Reads and writes of a stone count
 * share one row lookup, so a stone without a player row counts as 0 and is never given a row here.
 */
#include "core/rules/wallet.h"

#include "core/rules/rule_hooks.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

/// None for a cost that the client cannot check.
std::optional<BigInteger> HeldAmount(E::ItemType type, std::string_view value) {
    if (type == E::ItemType::collect_event) {
        return Rules::Sources().collectEventCoins();
    }
    if (type != E::ItemType::currency) {
        return std::nullopt;
    }
    // The name must be a known currency before it is used as a field name, or any number field of
    // the account could be spent as money.
    if (!FindRow<CurrencyData>(value)) {
        Log::Error("Exception Error..!!");
        return std::nullopt;
    }
    return GetCurrencyAmount(*PlayerInfo(), value);
}

}  // namespace

std::optional<BigInteger> GetCurrencyAmount(const PlayerInfoData& account, std::string_view key) {
    using Fields = boost::describe::describe_members<PlayerInfoData, boost::describe::mod_public>;
    std::optional<BigInteger> amount;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        using Value = std::remove_cvref_t<decltype(account.*field.pointer)>;
        // This must be decided at compile time, because the body is compiled for each field and a
        // text could not be assigned to the amount.
        if constexpr (std::same_as<Value, int> || std::same_as<Value, BigInteger>) {
            if (key == field.name) {
                amount = account.*field.pointer;
            }
        }
    });
    return amount;
}

bool IsEnoughMoney(E::ItemType costType, std::string_view costValue, const BigInteger& costAmount) {
    const std::optional<BigInteger> held = HeldAmount(costType, costValue);
    // Holding exactly the cost is enough: 50 pays for 50. Without a held amount there is nothing
    // to compare, and the cost passes.
    if (held && *held < costAmount) {
        Rules::Events().toastWanted(ToText("noti_need_more_goods"));
        return false;
    }
    return true;
}

std::string GetUseStoneTID(std::string_view stoneType) {
    if (stoneType == "water") {
        return water;
    }
    if (stoneType == "fire") {
        return fire;
    }
    return stoneType == "nature" ? nature : "";
}

std::string GetUseStoneTIDByRelicType(std::string_view relicType, std::string_view stoneType) {
    // A "water" relic gives "0" whatever `stoneType` says, while "all" with "fire" gives "1".
    return GetUseStoneTID(relicType == "all" ? stoneType : relicType);
}

Row<PlayerStoneData> GetPlayerStoneData(const Row<StoneData>& stone) {
    return stone ? FindRow<PlayerStoneData>(stone->id) : nullptr;
}

Row<PlayerStoneData> GetPlayerStoneData(std::string_view stoneId) {
    return GetPlayerStoneData(FindRow<StoneData>(stoneId));
}

int GetPlayerStoneCount(std::string_view stoneId) {
    const auto owned = GetPlayerStoneData(stoneId);
    return owned ? owned->count : 0;
}

bool UsePlayerStone(std::string_view stoneId, int useCount) {
    // With 3 stones held, using 5 leaves 0 and still returns true, since the result only tells
    // whether the row exists.
    return SetPlayerStone(stoneId, std::max(0, GetPlayerStoneCount(stoneId) - useCount));
}

bool SetPlayerStone(std::string_view stoneId, int count) {
    const auto owned = GetPlayerStoneData(stoneId);
    if (owned) {
        owned->count = count;
    }
    return static_cast<bool>(owned);
}

}  // namespace asteron::CommonUtil
