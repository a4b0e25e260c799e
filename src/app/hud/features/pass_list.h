#pragma once

#include <algorithm>
#include <vector>

#include "base/json.h"

namespace asteron {

/// The player's passes in the payload of "get_playerpassinfo", by ascending priority.
inline std::vector<Json> PassesByPriority(const Json& passInfo) {
    std::vector<Json> passes = passInfo["player_event_info_list"].Items();
    std::ranges::stable_sort(passes, {}, [](const Json& pass) { return pass["priority"].AsInt(); });
    return passes;
}

}  // namespace asteron
