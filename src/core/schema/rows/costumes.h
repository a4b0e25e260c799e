/*
 * Describes costumes, the odds of their growth, the badges and bonuses tied to dice totals, and
 * the costumes a player owns. The definitions are rows with a kTable name, and the owned costume
 * refers to its definition through costume_id. The three dice values are stored on the owned
 * costume, while the ranges they are measured against are in the badge rows. Adding the dice and
 * picking the matching rows is left to the caller; the only test made here is whether a total lies
 * in a badge's range.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/schema/describe.h"

namespace asteron {

/// A hero's costume.
struct Costume {
    static constexpr std::string_view kDataName = "Costume";
    static constexpr std::string_view kTable = "Costume";

    std::string id;
    std::string controller_name;
    std::string name_text_id;
    int max_level = 0;
    // The six base and growth values are stored apart and never combined here. A change to how
    // they scale with level belongs in the code that reads them.
    float attack_base = 0;
    float attack_growth = 0;
    float critdamage_base = 0;
    float critdamage_growth = 0;
    float hp_base = 0;
    float hp_growth = 0;
    // The level 50 bonus is three fields that belong together: a type, a value and a text id. The
    // level 100 bonus repeats the shape, so code that handles one usually needs the same change
    // for the other.
    std::string level_50_bonus_type;
    float level_50_bonus_value = 0;
    std::string level_50_bonus_text_id;
    std::string level_100_bonus_type;
    float level_100_bonus_value = 0;
    std::string level_100_bonus_text_id;
    int base_costume = 0;
    int hide = 0;

    const std::string& Id() const { return id; }
    const std::string& NameId() const { return name_text_id; }
    // Costumes have no icon field, so this is empty for every row. It returns by value because a
    // reference to a temporary string would dangle.
    std::string Icon() const { return {}; }
};
ASTERON_FIELDS(Costume, id, controller_name, name_text_id, max_level, attack_base, attack_growth, critdamage_base,
               critdamage_growth, hp_base, hp_growth, level_50_bonus_type, level_50_bonus_value, level_50_bonus_text_id,
               level_100_bonus_type, level_100_bonus_value, level_100_bonus_text_id, base_costume, hide)

/// One outcome of a costume's growth roll.
struct CostumeGrowthProbData {
    static constexpr std::string_view kDataName = "CostumeGrowthProbData";
    static constexpr std::string_view kTable = "CostumeGrowthProb";

    std::string id;
    std::string stat_type;
    float stat_value = 0;
    std::string stat_text;
    // One row holds one outcome's share only. Nothing here checks what the rows add up to, so a
    // roll should not assume a fixed total.
    float prob = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(CostumeGrowthProbData, id, stat_type, stat_value, stat_text, prob)

/// The badge of a range of dice totals.
struct CostumeBadgeData {
    static constexpr std::string_view kDataName = "CostumeBadgeData";
    static constexpr std::string_view kTable = "CostumeBadge";

    std::string id;
    std::string name_text_id;
    std::string icon_name;
    int dice_range_min = 0;
    int dice_range_max = 0;

    const std::string& Id() const { return id; }
    bool IsContain(int totalAddValue) const {
        // Both ends belong to the range. With 5 to 9, totals 5 and 9 match and 10 does not, so
        // neighbouring badges must not share an end or a total would match both. A row whose
        // minimum exceeds its maximum matches nothing.
        return dice_range_min <= totalAddValue && totalAddValue <= dice_range_max;
    }
};
ASTERON_FIELDS(CostumeBadgeData, id, name_text_id, icon_name, dice_range_min, dice_range_max)

/// The bonus that a dice total of at least `dice_total_range_min` gives.
struct CostumeBadgeBonusData {
    static constexpr std::string_view kDataName = "CostumeBadgeBonusData";
    static constexpr std::string_view kTable = "CostumeBadgeBonus";

    std::string id;
    std::string name_text_id;
    std::string icon_name;
    // There is no upper end, so one total can satisfy several rows. With minimums 10 and 15, a
    // total of 17 meets both, and the caller has to decide whether to take the highest or all of
    // them.
    int dice_total_range_min = 0;
    std::string stat_type;
    float stat_value = 0;
    std::string stat_text;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(CostumeBadgeBonusData, id, name_text_id, icon_name, dice_total_range_min, stat_type, stat_value,
               stat_text)

/// An owned costume; `slot_0` to `slot_2` are its badge dice.
struct PlayerCostumeData {
    static constexpr std::string_view kDataName = "get_player_costume_info";

    std::string id;
    std::string pid;
    // Points to the costume's definition, while Id() returns the key of the owned row. The two are
    // not interchangeable in lookups.
    std::string costume_id;
    std::string char_name;
    int level = 0;
    // Three separate fields, not an array, so a sum has to name each one. Dice of 2, 3 and 4 make
    // a total of 9, the kind of number that IsContain takes.
    int slot_0 = 0;
    int slot_1 = 0;
    int slot_2 = 0;
    std::string growth_id;

    const std::string& Id() const { return id; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(PlayerCostumeData, id, pid, costume_id, char_name, level, slot_0, slot_1, slot_2, growth_id)

}  // namespace asteron
