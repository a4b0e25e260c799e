/*
 * Describes buff cards, the sets they form and the cards a player owns as plain rows of data. Each
 * row type has an Id method that returns its id field, and an ASTERON_FIELDS line that names its
 * fields in the order of their declaration. The card and set definitions also carry kTable, while
 * the owned card has only kDataName. The one calculation is the chip price of a card, which comes
 * from two of its own fields.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron {

/// A hero's buff card.
struct CharacterCardData {
    static constexpr std::string_view kDataName = "CharacterCardData";
    static constexpr std::string_view kTable = "CharacterCard";

    std::string id;
    std::string name_text_id;
    std::string grade;
    std::string stat_json;
    std::string controller_name;
    std::string chip_id;
    // The price of the step from level 1 to 2. Each later step costs base_chip_growth more than
    // the one before it.
    int base_chip = 0;
    int base_chip_growth = 0;
    int is_base_card = 0;
    // LevelUpPrice does not read this limit, so a caller that must stay within it has to bound
    // `levels` first.
    int max_level = 0;
    int max_enchant_level = 0;
    std::string target_upgrade;

    const std::string& Id() const { return id; }
    const std::string& NameId() const { return name_text_id; }
    // Returns by value, because the name is put together on each call.
    std::string Icon() const;
    /// The chips for so many levels of a card that is at `level`.
    BigInteger LevelUpPrice(int level, int levels) const;
};
ASTERON_FIELDS(CharacterCardData, id, name_text_id, grade, stat_json, controller_name, chip_id, base_chip,
               base_chip_growth, is_base_card, max_level, max_enchant_level, target_upgrade)

/// A set of buff cards and the reward for owning it.
struct CharacterCardCollectionData {
    static constexpr std::string_view kDataName = "CharacterCardCollectionData";
    static constexpr std::string_view kTable = "CharacterCardCollection";

    std::string id;
    std::string controller_name;
    std::string collection_grade;
    std::vector<std::string> card_ids;
    // The braces zero the enum in a fresh object; without them its value would be indeterminate
    // until a row is read.
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(CharacterCardCollectionData, id, controller_name, collection_grade, card_ids, reward_type, reward_value,
               reward_amount)

/// An owned buff card.
struct PlayerCharacterCardData {
    static constexpr std::string_view kDataName = "get_playercard";

    std::string id;
    // Id() returns the owned row's own id, so a search by card has to compare this field instead.
    std::string card_id;
    int level = 0;
    int enchant_level = 0;
    int count = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PlayerCharacterCardData, id, card_id, level, enchant_level, count)

}  // namespace asteron
