#pragma once

#include <string_view>
#include <vector>

#include "core/schema/json_convert.h"
#include "core/schema/records/items.h"

namespace asteron {

/// The "rewards" of an object in an answer; empty when it has none, or is missing itself.
inline std::vector<S::DropStruct> RewardsOf(const Json& object) {
    const Json& rewards = object["rewards"];
    return rewards.IsArray() ? FromJson<std::vector<S::DropStruct>>(rewards) : std::vector<S::DropStruct>();
}

/// What the object of a won fight's answer gives: its rewards, and the mode's tickets left, `ticketField` of its
/// "player_account_info", into `tickets`. The server has counted the win whatever its answer carries, so a mode takes
/// this on every success and counts the clear beside it; a missing object gives nothing.
void TakeWinRewards(const Json& object, std::string_view ticketField, int& tickets);

}  // namespace asteron
