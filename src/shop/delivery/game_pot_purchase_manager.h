#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/json.h"
#include "engine/routine.h"

namespace asteron {

struct ShopData;

/// The products that are priced in the store: their price texts, and collecting those that the server holds.
class GamePotPurchaseManager {
public:
    /// Builds the price table, once in a process.
    static void InitIAPItem();
    /// Empty for a product that the store did not list.
    static std::string GetInAppItemPriceText(const std::string& shopDataId);

    /// Buys a paid product in the store, which has the server hold it, and then collects what the server holds.
    static void PurchaseIAP(const ShopData& product);
    /// Collects the held products; it goes on when the popup that asked is closed.
    static void ReceiveIAP();
    /// Waits until nothing is being sent, so that no two collections travel together: the first takes all that is held.
    /// `followsPurchase` for the collection that a payment in the store asks for.
    static Routine CoReceiveIAP(bool followsPurchase = false);
    /// The server's word that nothing is held. A collection that follows a payment finds nothing when an earlier one,
    /// sent after the store had the server hold it, took it along: that is no failure, and the player hears nothing.
    static void OnNothingHeld();
    /// Copies what a delivery can change from the account object of its answer.
    static void RefreshPlayerInfo(Json playerInfo);

private:
    /// By the key of the shop row.
    static inline std::optional<std::map<std::string, std::string>> iapItemDic;
    /// What they hold is the run's; the next starts from their first values.
    static const bool kForgottenAtRunEnd;
};

}  // namespace asteron
