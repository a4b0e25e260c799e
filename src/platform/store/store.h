#pragma once

#include <string>
#include <vector>

namespace asteron {

/// The device's app store, which sets the prices of paid products.
class Store {
public:
    struct Item {
        std::string productId;
        std::string priceWithCurrency;
    };

    /// The stand-in, which lists content/store.json and takes no money.
    static Store& Instance();

    virtual ~Store() = default;

    virtual std::vector<Item> GetPurchaseItems() const = 0;
};

}  // namespace asteron
