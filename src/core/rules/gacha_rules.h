// What the client and the server must agree on about the gacha.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/pets.h"
#include "core/schema/rows/shop.h"
#include "core/store/data_store.h"

namespace asteron::Gacha {

/// The equipment odds are a block of grades for each level; later levels keep the last block.
constexpr int kEquipGrades = 19;
constexpr int kEquipOddsLevels = 9;
/// The grade of the heroes' own equipment in those odds.
constexpr std::string_view kExclusiveGrade = "L";
constexpr int kExchangeSteps = 3;

/// Whether a shop row is one of the gacha screen's draws.
bool IsDraw(const ShopData& product);
/// A coupon pays for the shop row that gives the same.
bool PaysFor(const GachaCouponData& coupon, const ShopData& product);

/// What one draw of this row adds to the counters of the goal GACHA, however many coupons paid for it.
std::vector<std::pair<std::string, int>> CountersOf(const ShopData& product, bool isByCoupon);

/// The level counts from 1 and the grade from 0. None when the table lacks the row.
Row<EquipGachaProbData> EquipOdds(const DataStore& tables, int level, int grade);
/// Lowest first.
std::vector<Row<EquipGachaLevelData>> EquipLevels(const DataStore& tables);
/// The array in `equip_gacha_rewards`.
Json ClaimedLevels(const PlayerInfoData& account);
/// The completed levels whose reward still waits, lowest first.
std::vector<Row<EquipGachaLevelData>> ClaimableLevels(const DataStore& tables, const PlayerInfoData& account);

/// The step of the marble exchange that the account is working on, or none.
Row<PetGachaDecideExchangeData> PetExchange(const DataStore& tables, const PlayerInfoData& account);

}  // namespace asteron::Gacha
