#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "base/json.h"

namespace asteron {

BOOST_DEFINE_ENUM_CLASS(LoginType, None, Google, Apple, Guest)
BOOST_DEFINE_ENUM_CLASS(LoginResult, Success, Cancelled, Failed, NeedUpdate, Maintenance, AppClose, Exit)
enum class LinkResult { Success, Cancelled, Failed };

struct PlatformUser {
    std::string userId;
    std::string name;
    /// The player id on the game server.
    std::string memberId;
    /// What the game server's "login" checks. It never goes into a log.
    std::string token;
};

struct PlatformError {
    /// The external account belongs to another member.
    static constexpr int kAlreadyLinked = 4000;

    /// The service tells of a ban only in words.
    bool IsBan() const { return message.find("차단") != std::string::npos; }

    int code = 0;
    std::string message;
};

struct LoginAnswer {
    LoginResult result = LoginResult::Failed;
    PlatformUser user;
    /// For `ShowAppStatusPopup`, after `NeedUpdate` and `Maintenance`.
    Json appStatus;
    PlatformError error;
};

struct LinkAnswer {
    LinkResult result = LinkResult::Failed;
    PlatformUser user;
    PlatformError error;
};

struct PushSettings {
    bool general = false;
    bool night = false;
    bool ad = false;
};

/// The words of the dialog in which a player agrees to the terms.
struct TermsDialogInfo {
    std::string theme;
    std::string headerTitle;
    std::string footerTitle;
    bool showsPush = false;
    bool showsNightPush = false;
    std::string allMessage;
    std::string termsMessage;
    std::string privacyMessage;
    std::string pushMessage;
    std::string nightPushMessage;
};

/// The game-platform service, which knows who the player is. Callbacks come on the main thread, on a later frame.
class GamePlatform {
public:
    using Completion = std::function<void(bool isSucceed, const PlatformError& error)>;

    /// The stand-in of local_game_platform.cpp.
    static GamePlatform& Instance();

    virtual ~GamePlatform() = default;

    virtual void Initialize() = 0;
    /// A login shows that dialog first, until the terms are agreed.
    virtual void SetAutoAgreeDialog(TermsDialogInfo info) = 0;

    virtual LoginType LastLoginType() const = 0;
    virtual void Login(LoginType type, std::function<void(const LoginAnswer&)> onDone) = 0;
    virtual void Logout(Completion onDone) = 0;
    virtual void DeleteMember(Completion onDone) = 0;

    /// The providers that are linked to the logged-in member.
    virtual std::vector<LoginType> LinkedList() const = 0;
    virtual void CreateLink(LoginType provider, std::function<void(const LinkAnswer&)> onDone) = 0;

    virtual PushSettings GetPushSettings() const = 0;
    virtual void SetPushSettings(PushSettings settings, Completion onDone) = 0;

    /// The service's own screens: the update or maintenance notice, the notice board and an event page.
    virtual void ShowAppStatusPopup(const Json& appStatus) = 0;
    virtual void ShowNotice() = 0;
    virtual void ShowEvent(const std::string& page) = 0;
};

namespace UserData {

/// None while nobody is logged in.
inline std::optional<PlatformUser> userInfo;

}  // namespace UserData
}  // namespace asteron
