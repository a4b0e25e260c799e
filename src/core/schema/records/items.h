#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron::S {

/// A reward that the server granted; `item_key` is the id of the player row that the grant made or changed.
struct DropStruct {
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;
    std::string item_key;
};
ASTERON_FIELDS(DropStruct, reward_type, reward_value, reward_amount, item_key)

/// An amount of one item, as reward columns and product lists hold it.
struct ItemStruct {
    E::ItemType item_type{};
    std::string item_value;
    BigInteger item_amount;

    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(ItemStruct, item_type, item_value, item_amount)

/// One line of a random box's odds.
struct RandomBoxItemStruct {
    std::string priority;
    E::ItemType item_type{};
    std::string item_value;
    BigInteger item_amount;
    float prob = 0;

    /// The shown name; equipment has its grade in front.
    std::string ItemName() const;
    /// The name and the short form of the amount.
    std::string ItemFullName() const;
};
ASTERON_FIELDS(RandomBoxItemStruct, priority, item_type, item_value, item_amount, prob)

/// One reward of a daily package.
struct DailyPackageStruct {
    std::string Key;
    int priority = 0;
    std::string reward_type;
    std::string reward_value;
    BigInteger reward_amount;

    /// The reward as an item; the kind's name may be in any letter case, and an unknown one throws.
    ItemStruct itemStruct() const;
};
ASTERON_FIELDS(DailyPackageStruct, Key, priority, reward_type, reward_value, reward_amount)

/// A reward of the older stage tables.
struct RewardTypeStruct {
    std::string reward_type;
    std::vector<int> character_ids;
    int value = 0;
    int min_value = 0;
    int max_value = 0;
};
ASTERON_FIELDS(RewardTypeStruct, reward_type, character_ids, value, min_value, max_value)

/// The rewards of a stage in the older stage tables.
struct RewardStruct {
    std::vector<RewardTypeStruct> rewards;
};
ASTERON_FIELDS(RewardStruct, rewards)

}  // namespace asteron::S
