/*
 * Row types for shop products, the packages sold there and the player's purchases of limited
 * products. A reward is spread over the same three fields in all the fixed rows: a type, a value
 * and a BigInteger amount, which are only meaningful together. Packages differ in what identifies
 * a row: most use key, but the items of a product package share a key and are told apart by order.
 * The purchase row refers to a product by item_id and keeps its own id.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron {

/// A product of the shop.
struct ShopData {
    static constexpr std::string_view kDataName = "ShopData";
    static constexpr std::string_view kTable = "Shop";

    std::string key;
    bool display = false;
    std::string popup_type;
    std::string category;
    int priority = 0;
    std::string sub_category;
    int sub_category_priority = 0;
    std::string name_text_id;
    std::string desc_text_id;
    std::string sub_desc_text_id;
    std::string icon_name;
    std::string prize;
    // Reward and cost have the same shape, so take care to pass on the matching three. The braces
    // start both enums at zero.
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;
    E::ItemType cost_type{};
    std::string cost_value;
    BigInteger cost_amount;
    std::string iap_market_id;
    int mileage = 0;
    // The text and reset_value together describe the reset. PlayerShopData repeats the text but
    // not the number, so the number has to be read from here.
    std::string reset;
    int reset_value = 0;
    int purchase_limit = 0;
    std::string iap_efficiency;
    std::string text_simple_noti;
    // A default row has scale 0 and not 1, so an icon drawn with an unset value would have no
    // size.
    float icon_scale = 0;
    E::AtlasType icon_atlas_type{};

    const std::string& Id() const { return key; }
};
ASTERON_FIELDS(ShopData, key, display, popup_type, category, priority, sub_category, sub_category_priority,
               name_text_id, desc_text_id, sub_desc_text_id, icon_name, prize, reward_type, reward_value, reward_amount,
               cost_type, cost_value, cost_amount, iap_market_id, mileage, reset, reset_value, purchase_limit,
               iap_efficiency, text_simple_noti, icon_scale, icon_atlas_type)

/// One item of the package `key`; `order` is unique across the table.
struct ProductPackageData {
    static constexpr std::string_view kDataName = "ProductPackageData";
    static constexpr std::string_view kTable = "ProductPackage";

    // Text despite its name, so comparing two of them puts "10" before "9"; convert to a number to
    // sort by value.
    std::string order;
    // Repeats from row to row: a package of three items is three rows with one key and three
    // different orders. Collect a package by filtering on key, since Id() finds a single item.
    std::string key;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return order; }
};
ASTERON_FIELDS(ProductPackageData, order, key, reward_type, reward_value, reward_amount)

/// A package with a display priority and one reward.
struct ProductPriorityPackageData {
    static constexpr std::string_view kDataName = "ProductPriorityPackageData";
    static constexpr std::string_view kTable = "ProductPriorityPackage";

    std::string key;
    int priority = 0;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    // With key as the id and one set of reward fields, a package here has one row and one reward,
    // unlike a product package.
    const std::string& Id() const { return key; }
};
ASTERON_FIELDS(ProductPriorityPackageData, key, priority, reward_type, reward_value, reward_amount)

/// A package that pays its reward `period_count` times.
struct PeriodPackageData {
    static constexpr std::string_view kDataName = "PeriodPackageData";
    static constexpr std::string_view kTable = "PeriodPackage";

    std::string key;
    // Kept apart from reward_amount, which is the amount of one payment: 7 payments of 100 come to
    // 700 in total.
    int period_count = 0;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return key; }
};
ASTERON_FIELDS(PeriodPackageData, key, period_count, reward_type, reward_value, reward_amount)

/// A reward of a period package.
struct PeriodPackageRewardData {
    static constexpr std::string_view kDataName = "PeriodPackageRewardData";
    static constexpr std::string_view kTable = "PeriodPackageReward";

    std::string key;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return key; }
};
ASTERON_FIELDS(PeriodPackageRewardData, key, reward_type, reward_value, reward_amount)

/// One step of a step-up package.
struct StepUpPackData {
    static constexpr std::string_view kDataName = "StepUpPackData";
    static constexpr std::string_view kTable = "StepUpPack";

    std::string key;
    // The level is not part of Id(), so the steps of a package need different keys to be told
    // apart by it.
    int level = 0;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return key; }
};
ASTERON_FIELDS(StepUpPackData, key, level, reward_type, reward_value, reward_amount)

/// The purchases of one limited product; `item_id` is its `ShopData` key.
struct PlayerShopData {
    static constexpr std::string_view kDataName = "get_player_limit_product";

    std::string id;
    // Id() returns id and not this field, so to find the purchases of a product compare item_id
    // with the product's key.
    std::string item_id;
    std::string reset;
    int buy_count = 0;
    // The three times are text, with current_datetime supplied beside the others. Parse them
    // before working out how long remains until the reset.
    std::string buy_datetime;
    std::string reset_datetime;
    std::string current_datetime;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PlayerShopData, id, item_id, reset, buy_count, buy_datetime, reset_datetime, current_datetime)

}  // namespace asteron
