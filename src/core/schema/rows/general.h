#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron {

/// A text of the game; only `kr` is shown.
struct TextData {
    static constexpr std::string_view kDataName = "TextData";
    static constexpr std::string_view kTable = "Language";

    std::string id;
    std::string kr;
    std::string en;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(TextData, id, kr, en)

/// A setting of the server, as text.
struct GlobalSettingData {
    static constexpr std::string_view kDataName = "get_static_value";

    std::string id;
    std::string value;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(GlobalSettingData, id, value)

/// A currency; its id is the name of the account's field that holds it.
struct CurrencyData {
    static constexpr std::string_view kDataName = "CurrencyData";
    static constexpr std::string_view kTable = "Currency";

    std::string id;
    std::string name_text;
    std::string icon;

    const std::string& Id() const { return id; }
    const std::string& NameId() const { return name_text; }
    const std::string& Icon() const { return icon; }
};
ASTERON_FIELDS(CurrencyData, id, name_text, icon)

/// Name and icon of an item kind, for items that have no row of their own.
struct ItemTypeData {
    static constexpr std::string_view kDataName = "ItemTypeData";
    static constexpr std::string_view kTable = "Itemtype";

    E::ItemType id{};
    std::string name_text;
    std::string icon;

    std::string Id() const;
    const std::string& NameId() const { return name_text; }
    const std::string& Icon() const { return icon; }
};
ASTERON_FIELDS(ItemTypeData, id, name_text, icon)

/// An account level. The table lists them in ascending order.
struct PlayerLevelData {
    static constexpr std::string_view kDataName = "PlayerLevelData";
    static constexpr std::string_view kTable = "PlayerLevel";

    std::string level;
    BigInteger exp;
    BigInteger before_level_total_exp;

    const std::string& Id() const { return level; }
};
ASTERON_FIELDS(PlayerLevelData, level, exp, before_level_total_exp)

/// A profile portrait and the level that unlocks it.
struct PortraitData {
    static constexpr std::string_view kDataName = "PortraitData";
    static constexpr std::string_view kTable = "Portrait";

    std::string id;
    int condition_level = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PortraitData, id, condition_level)

}  // namespace asteron
