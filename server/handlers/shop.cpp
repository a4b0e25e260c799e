// The shop.

#include "core/schema/rows/shop.h"

#include "server/feature.h"

namespace asteron::server {
namespace {

Json GetPurchaseCounts(Context& context) {
    for (const auto& count : context.rows.All<PlayerShopData>()) {
        count->current_datetime = context.now.ToString();
    }
    return context.rows.AllJson<PlayerShopData>();
}

const Feature kShop = Feature().Action("get_player_limit_product", GetPurchaseCounts);

}  // namespace
}  // namespace asteron::server
