#pragma once

#include <string>

#include "platform/login/game_platform.h"

/// The login with a typed member id and no token. No shipped screen offers it.
namespace asteron::DevelopmentLogin {

std::string RecentId();

/// Makes the user record, and remembers the id for the next time.
PlatformUser SignIn(const std::string& memberId);

}  // namespace asteron::DevelopmentLogin
