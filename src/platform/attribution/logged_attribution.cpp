/*
 * Writes sign-ins and orders to the log under the id that SetUser stored last, so SetUser has to
 * come first.
 */
#include "base/log.h"
#include "base/runs.h"
#include "platform/attribution/attribution.h"

namespace asteron {
namespace {

class LoggedAttribution final : public Attribution {
public:
    void SetUser(const std::string& id, const std::map<std::string, std::string>&) override { userId = id; }

    void SendSignIn() override { Log::Info("[Attribution] {} signed in", userId); }

    void SendOrderCompleted(const Order& order) override {
        // Counts order lines, not quantities: one line with quantity 3 is logged as 1.
        Log::Info("[Attribution] {} ordered {} products for {}", userId, order.lines.size(), order.total);
    }

private:
    std::string userId;
};

}  // namespace

Attribution& Attribution::Instance() {
    static LoggedAttribution attribution;
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(attribution);
    return attribution;
}

}  // namespace asteron
