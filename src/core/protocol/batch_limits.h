#pragma once

#include <cstddef>

namespace asteron {

/// The most requests that the client sends in one call to the game server, answered ones of a retry included. The
/// server refuses a call that carries more, whole.
inline constexpr std::size_t kMaxRequestsPerCall = 10;

}  // namespace asteron
