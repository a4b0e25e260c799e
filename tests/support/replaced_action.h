#pragma once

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

}  // namespace asteron
