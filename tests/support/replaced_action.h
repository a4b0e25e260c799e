#pragma once

#include <functional>
#include <string>
#include <utility>

#include "server/feature.h"

namespace asteron {

/// While it lives, the local server answers one action otherwise: for answers that only another server gives.
class ReplacedAction {
public:
    ReplacedAction(const std::string& action, server::Registry::Handler handler)
        : slot(server::Registry::Get().actions.at(action)), original(std::exchange(slot, std::move(handler))) {}
    ReplacedAction(const ReplacedAction&) = delete;
    ~ReplacedAction() { slot = original; }

    Json Original(server::Context& context, const server::Params& prms) const { return original(context, prms); }

private:
    server::Registry::Handler& slot;
    server::Registry::Handler original;
};

/// While it lives, the local server answers one action as before, and shows `onCall` each call's parameters first.
class WatchedAction : public ReplacedAction {
public:
    WatchedAction(const std::string& action, std::function<void(const server::Params&)> onCall)
        : ReplacedAction(action, [this, onCall = std::move(onCall)](server::Context& context, const auto& prms) {
              onCall(prms);
              return Original(context, prms);
          }) {}
};

}  // namespace asteron
