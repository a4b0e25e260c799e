#include "base/game_server_address.h"

#include "base/config.h"
#include "base/runs.h"

namespace asteron::GameServerAddress {
namespace {

std::string chosen;
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(chosen);

}  // namespace

std::string& Chosen() {
    return chosen;
}

std::string Of(std::string_view path) {
    std::string base = chosen.empty() ? Config::Get("game_server_url") : chosen;
    if (base.ends_with('/')) {
        base.pop_back();
    }
    return base.append(path);
}

}  // namespace asteron::GameServerAddress
