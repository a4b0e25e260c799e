// What other features need of the shop and the passes.
#pragma once

#include "core/schema/rows/passes.h"
#include "core/schema/rows/shop.h"
#include "server/context.h"
#include "server/hooks.h"

namespace asteron::server {

/// Keeps a product that was paid for in the store until the client collects it, with what the shop showed in it last
/// (the chips of a daily package of the day that it showed), and counts it toward its limit now.
void HoldPaidProduct(Context& context, const std::string& productKey);
/// What the store's notice of an order does: the paid product that the store sells under this id is kept, once for
/// each order. Returns the code that refuses the order, empty when it is held; the verdict is kept with the order, and
/// a notice told again gets it again. A notice that no store would send refuses at once, and keeps nothing.
std::string HoldStorePurchase(Context& context, const std::string& storeProductId, const std::string& orderId);

/// The account's "player_event_info_list": a record for each of its passes.
Json PassRecords(Context& context);
/// Whether the pass runs now, so that its paid track can be opened.
bool IsPassOpen(Context& context, const std::string& passKey);
/// Hands over a paid track that was bought while its pass ran and that waited to be collected until the pass ended:
/// the paid rewards of the steps that the player has reached, by mail, as a claim sends them.
void PayEndedPaidTrack(Context& context, const std::string& passKey);

namespace Hooks {

/// A product has been paid for, handed over and counted under BUY_PRODUCT.
inline constinit Hook<const ShopData&> productBought;
/// Asks for the points of a step of a collect-event pass, which no goal counter holds.
inline constinit Hook<const PassEventRewardData&, BigInteger&> collectPassPoints;

}  // namespace Hooks
}  // namespace asteron::server
