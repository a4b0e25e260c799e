// What the main battle lets the other features know.
#pragma once

#include "server/context.h"

namespace asteron::server {

/// The account level that the client may already show. Its kills earn their experience on its side at once and reach
/// the server only with the next sync, so every enemy listed and not yet reported counts as killed.
int ReachableLevel(Context& context);

}  // namespace asteron::server
