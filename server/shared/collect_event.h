#pragma once

#include "server/context.h"

namespace asteron::server {

/// The "player_collect_event_info" of an exchange: the account's coins and plays in each collect event.
Json CollectEventRecords(Context& context);

}  // namespace asteron::server
