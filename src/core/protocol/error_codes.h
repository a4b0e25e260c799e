#pragma once

#include <string_view>

namespace asteron {

/// The server is still busy with an earlier batch of this player; the client waits and sends again.
inline constexpr std::string_view kErrorLockedRequest = "ERROR_LOCKED_REQUEST";

/// Whether this error code stops its whole batch. Any other code only fails its own request.
bool IsInvalidStatus(std::string_view errorCode);

}  // namespace asteron
