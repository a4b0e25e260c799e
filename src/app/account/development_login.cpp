/*
 * Keeps the last typed member id in the local preferences and builds a user record on the device,
 * with no server call.
 */
#include "app/account/development_login.h"

#include "base/device.h"
#include "base/prefs.h"

namespace asteron::DevelopmentLogin {
namespace {

constexpr std::string_view kRecentIdKey = "RecentId";

}  // namespace

std::string RecentId() {
    // Until a first sign-in has stored an id, "EnterID" comes back.
    return Prefs::GetString(kRecentIdKey, "EnterID");
}

PlatformUser SignIn(const std::string& memberId) {
    Prefs::SetString(kRecentIdKey, memberId);
    return {.userId = "UE-" + Device::UniqueId(), .name = "Developer", .memberId = memberId};
}

}  // namespace asteron::DevelopmentLogin
