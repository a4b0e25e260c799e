#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/schema/records/progress.h"

namespace asteron {

class Json;

/// Reads another player's "player_simple_info"; none when a required list is missing. Its lists may differ in length
/// and name unknown ids.
std::optional<S::PlayerSimpleInfoStruct> ReadPlayerProfile(const Json& record);

/// Asks the server for a player's team. `onProfile` runs only for an answer that can be read.
void RequestPlayerProfile(const std::string& pid, std::function<void(const S::PlayerSimpleInfoStruct&)> onProfile);

}  // namespace asteron
