#pragma once

#include "base/date_time.h"
#include "server/context.h"

namespace asteron::server {

/// An account whose player has asked to delete it.
struct Escape {
    static constexpr auto kKey = "escape";

    bool isRequested = false;
    /// The end of the grace period, from which no login is taken.
    DateTime deadline;
};
ASTERON_FIELDS(Escape, isRequested, deadline)

/// Refuses, as the login does, an account whose grace period is over: it is deleted.
void RequireNotDeleted(Context& context);

}  // namespace asteron::server
