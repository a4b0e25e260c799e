#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"
#include "core/schema/records/items.h"

namespace asteron {

/// A gacha.
struct GachaData {
    static constexpr std::string_view kDataName = "GachaData";
    static constexpr std::string_view kTable = "Gacha";

    std::string key;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;
    E::ItemType gacha_type{};

    const std::string& Id() const { return key; }
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon_name; }
};
ASTERON_FIELDS(GachaData, key, name_text_id, desc_text_id, icon_name, gacha_type)

/// A coupon and the draws that it buys.
struct GachaCouponData {
    static constexpr std::string_view kDataName = "GachaCouponData";
    static constexpr std::string_view kTable = "GachaCoupon";

    std::string key;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    const std::string& Id() const { return key; }
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon_name; }
};
ASTERON_FIELDS(GachaCouponData, key, name_text_id, desc_text_id, icon_name, reward_type, reward_value, reward_amount)

/// One line of the odds of the gacha `key`; `order` is unique across the table.
struct GachaProbData {
    static constexpr std::string_view kDataName = "GachaProbData";
    static constexpr std::string_view kTable = "GachaProb";

    std::string key;
    std::string item_id;
    float prob = 0;
    std::string order;

    const std::string& Id() const { return order; }
};
ASTERON_FIELDS(GachaProbData, key, item_id, prob, order)

/// The odds of one equipment grade at one gacha level.
struct EquipGachaProbData {
    static constexpr std::string_view kDataName = "EquipGachaProbData";
    static constexpr std::string_view kTable = "EquipGachaProb";

    std::string id;
    int level = 0;
    std::string item_grade;
    float prob = 0;

    const std::string& Id() const { return id; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(EquipGachaProbData, id, level, item_grade, prob)

/// A level of the equipment gacha: the draws to the next one and the rewards for reaching it.
struct EquipGachaLevelData {
    static constexpr std::string_view kDataName = "EquipGachaLevelData";
    static constexpr std::string_view kTable = "EquipGachaLevel";

    std::string level;
    BigInteger need_gacha_count;
    std::vector<S::DropStruct> next_level_up_rewards;

    const std::string& Id() const { return level; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(EquipGachaLevelData, level, need_gacha_count, next_level_up_rewards)

/// A random box.
struct RandomBoxData {
    static constexpr std::string_view kDataName = "RandomBoxData";
    static constexpr std::string_view kTable = "RandomBox";

    std::string key;
    std::string name_text_id;
    std::string desc_text_id;
    std::string icon_name;

    const std::string& Id() const { return key; }
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon_name; }
};
ASTERON_FIELDS(RandomBoxData, key, name_text_id, desc_text_id, icon_name)

/// One line of the contents of the box `key`; `priority` is unique across the table.
struct RandomBoxProbData {
    static constexpr std::string_view kDataName = "RandomBoxProbData";
    static constexpr std::string_view kTable = "RandomBoxProb";

    std::string key;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;
    float prob = 0;
    std::string priority;

    const std::string& Id() const { return priority; }
};
ASTERON_FIELDS(RandomBoxProbData, key, reward_type, reward_value, reward_amount, prob, priority)

}  // namespace asteron
