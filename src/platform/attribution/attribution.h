#pragma once

#include <map>
#include <string>
#include <vector>

namespace asteron {

/// The service that counts sign-ins and orders.
class Attribution {
public:
    struct OrderLine {
        std::string id;
        std::string name;
        int price = 0;
        std::string currency;
        int quantity = 0;
        int position = 0;
    };

    struct Order {
        std::string transactionId;
        std::vector<OrderLine> lines;
        bool isInAppPurchase = false;
        int total = 0;
    };

    /// The stand-in, which only writes to the log: nothing leaves the device.
    static Attribution& Instance();

    virtual ~Attribution() = default;

    virtual void SetUser(const std::string& id, const std::map<std::string, std::string>& aliases) = 0;
    virtual void SendSignIn() = 0;
    virtual void SendOrderCompleted(const Order& order) = 0;
};

}  // namespace asteron
