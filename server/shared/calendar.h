#pragma once

#include "server/context.h"

namespace asteron::server {

/// Runs the hooks of the day, week and month that have begun since the account last acted. The server does it before
/// every action; a handler needs it only for another player's account.
void TurnCalendar(Context& context);

}  // namespace asteron::server
