// The requests of the gacha, and what their answers do to the account.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/schema/records/items.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/shop.h"
#include "core/store/row.h"
#include "net/request.h"

namespace asteron::Gacha {

/// The draws of one gacha, smallest first.
using ShopRows = std::vector<Row<ShopData>>;
using DrawAction = std::function<void(const ShopRows&)>;
using Drops = std::vector<S::DropStruct>;

/// What a coupon button of the result screen spends.
constexpr int kCouponsAtOnce = 10;

/// The player's stack of the coupon that pays for this row; it may have run down to 0.
std::optional<PlayerInfoData::PlayerCouponData> FindCouponStack(const Row<ShopData>& shopData);

/// Each is ready to be called. The account takes its answer first, whatever has become of the screen.
Request BuyRequest(const Row<ShopData>& shopData);
Request CouponRequest(const Row<ShopData>& shopData, const std::string& couponTID, int count);
Request EquipRewardRequest();
Request PetRewardRequest();

/// What the answer to one of these has brought.
Drops DropsOf(const Response& answer);

}  // namespace asteron::Gacha
