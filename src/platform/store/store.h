#pragma once

#include <functional>
#include <string>
#include <vector>

namespace asteron {

/// The device's app store, which sets the prices of paid products and takes the payments.
class Store {
public:
    struct Item {
        std::string productId;
        std::string priceWithCurrency;
    };

    /// The stand-in, which lists content/store.json and takes no money: its purchase only tells the game server.
    static Store& Instance();

    virtual ~Store() = default;

    virtual std::vector<Item> GetPurchaseItems() const = 0;

    /// Sells a listed product to the logged-in member. The store then tells the game server, which holds the product
    /// for the member's account until the game collects it. `onDone` comes on a later frame, true once the server
    /// holds it, which may be once a lost network is back; a store that failed has shown why.
    virtual void Purchase(const std::string& productId, std::function<void(bool isPurchased)> onDone) = 0;
};

}  // namespace asteron
