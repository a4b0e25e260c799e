#pragma once

#include "server/context.h"
#include "server/server_options.h"

namespace asteron::server {

/// Makes the account of `context.pid`.
void CreateAccount(Context& context, AccountKind kind);

/// Fills a new save file with the sample rivals; later calls change nothing.
void CreateRivals(World& world);
bool IsRival(const Context& context);

}  // namespace asteron::server
