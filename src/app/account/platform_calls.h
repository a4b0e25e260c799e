// What the title and the account popups ask of the platform alike. Each call shows the loading indicator until the
// platform has answered.
#pragma once

#include <functional>
#include <string>

#include "platform/login/game_platform.h"

namespace asteron::PlatformCalls {

/// Shows the platform's notice itself when an update or a maintenance is in the way.
void Login(LoginType type, std::function<void(const LoginAnswer&)> onDone);

/// Shows the toast of a success.
void Link(LoginType provider, std::function<void(const LinkAnswer&)> onDone);

/// Forgets the user on success, and shows the toast of a failure.
void Logout(std::function<void(bool isSucceed)> onDone);

/// "구글" or "애플".
std::string ProviderName(LoginType provider);
void ShowLinkFailure(const PlatformError& error);
void ShowBanPopup();

}  // namespace asteron::PlatformCalls
