#pragma once

#include <vector>

#include "core/schema/json_convert.h"
#include "core/schema/records/items.h"

namespace asteron {

/// The "rewards" of an object in an answer; empty when it has none, or is missing itself.
inline std::vector<S::DropStruct> RewardsOf(const Json& object) {
    const Json& rewards = object["rewards"];
    return rewards.IsArray() ? FromJson<std::vector<S::DropStruct>>(rewards) : std::vector<S::DropStruct>();
}

}  // namespace asteron
