/*
 * Answers what a gacha product is, what it counts toward, which odds row applies and which level
 * rewards are open. The functions keep no state: each works from the rows, tables and account
 * passed in. The claimable levels are the sorted level rows less those the account has not reached
 * or has already claimed.
 */
#include "core/rules/gacha_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/enum_names.h"
#include "base/format.h"
#include "base/strings.h"

namespace asteron::Gacha {
namespace {

/// The rows "GACHA_<name>_1" and up count toward the goals.
struct CountedKind {
    std::string_view name;
    int rows;
};

constexpr CountedKind kCountedKinds[] = {{"CHAR_CHIP", 5}, {"EQUIP", 5}, {"RELIC", 3}, {"PET", 5}};
constexpr int kCouponRows = 3;

}  // namespace

bool IsDraw(const ShopData& product) {
    return product.display && product.popup_type == EnumName(E::ShopType::GACHA_SHOP);
}

bool PaysFor(const GachaCouponData& coupon, const ShopData& product) {
    return coupon.reward_type == product.reward_type && coupon.reward_value == product.reward_value &&
           coupon.reward_amount == product.reward_amount;
}

std::vector<std::pair<std::string, int>> CountersOf(const ShopData& product, bool isByCoupon) {
    for (const auto& [name, rows] : kCountedKinds) {
        for (int row = 1; row <= (isByCoupon ? kCouponRows : rows); ++row) {
            // A key such as "GACHA_EQUIP_2" adds 1 to "GACHA", 1 to "EQUIP_GACHA_COUNT" and the
            // row's amount to "EQUIP_GACHA". By coupon only rows 1 to 3 match, so "GACHA_PET_5"
            // then counts for nothing.
            if (product.key == fmt::format("GACHA_{}_{}", name, row)) {
                return {{"GACHA", 1},
                        {fmt::format("{}_GACHA_COUNT", name), 1},
                        {fmt::format("{}_GACHA", name), product.reward_amount.ToInt()}};
            }
        }
    }
    return {};
}

Row<EquipGachaProbData> EquipOdds(const DataStore& tables, int level, int grade) {
    // Level 2 and grade 3 give the id 3 + 19 * 1 = 22. Level 12 is held at 9 and gives 3 + 19 * 8
    // = 155.
    const int block = std::clamp(level, 1, kEquipOddsLevels) - 1;
    return tables.Find<EquipGachaProbData>(std::to_string(grade + kEquipGrades * block));
}

std::vector<Row<EquipGachaLevelData>> EquipLevels(const DataStore& tables) {
    auto levels = tables.All<EquipGachaLevelData>();
    // The level is text, so it is sorted by its number; as text "10" would come before "9".
    std::ranges::stable_sort(levels, {}, [](const auto& row) { return ParseInt(row->level); });
    return levels;
}

Json ClaimedLevels(const PlayerInfoData& account) {
    const std::optional<Json> claimed = Json::TryParse(account.equip_gacha_rewards);
    // Text that does not parse, or is no array, reads as nothing claimed yet.
    return claimed && claimed->IsArray() ? *claimed : Json::Array();
}

std::vector<Row<EquipGachaLevelData>> ClaimableLevels(const DataStore& tables, const PlayerInfoData& account) {
    const Json claimed = ClaimedLevels(account);
    auto levels = EquipLevels(tables);
    std::erase_if(levels, [&](const auto& row) {
        // A level goes when its required count is above the account's or when the claimed array
        // holds it, compared as text. Erasing keeps the sorted order of the rest.
        return row->need_gacha_count > account.equip_gache_exp ||
               std::ranges::any_of(claimed.Items(), [&](const Json& level) { return level.AsString() == row->level; });
    });
    return levels;
}

Row<PetGachaDecideExchangeData> PetExchange(const DataStore& tables, const PlayerInfoData& account) {
    // The steps repeat in a ring with the ids "0" to "2": an index of 4 is step 1 again.
    return tables.Find<PetGachaDecideExchangeData>(std::to_string(account.pet_gacha_index % kExchangeSteps));
}

}  // namespace asteron::Gacha
