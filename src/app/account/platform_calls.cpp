/*
 * Wraps the login, the linking and the logout of `GamePlatform` in the steps that its callers
 * share. Each call takes a hold on the loading indicator, gives it back first when the answer
 * comes, does the common reaction and then passes the result to `onDone`. The other functions
 * supply names and messages for the same popups.
 */
#include "app/account/platform_calls.h"

#include "base/config.h"
#include "net/net_connection.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"

namespace asteron::PlatformCalls {

void Login(LoginType type, std::function<void(const LoginAnswer&)> onDone) {
    // The capture takes the hold while the lambda is being built, thus before the platform is
    // asked, and the answer gives back that same hold.
    GamePlatform::Instance().Login(type, [onDone, hold = NetConnection::Increase()](const LoginAnswer& answer) {
        NetConnection::Decrease(hold);
        Log::Info("Platform login: {} {}", EnumName(answer.result), answer.error.message);
        if (answer.result == LoginResult::NeedUpdate || answer.result == LoginResult::Maintenance) {
            GamePlatform::Instance().ShowAppStatusPopup(answer.appStatus);
        }
        // Runs for every result, so the caller has to look at `answer.result`, and `onDone` must
        // not be empty.
        onDone(answer);
    });
}

void Link(LoginType provider, std::function<void(const LinkAnswer&)> onDone) {
    GamePlatform::Instance().CreateLink(provider, [=, hold = NetConnection::Increase()](const LinkAnswer& answer) {
        NetConnection::Decrease(hold);
        if (answer.result == LinkResult::Success) {
            SimpleNoti::Show(ProviderName(provider) + " 계정연동 성공");
        } else if (answer.result == LinkResult::Failed) {
            // A failure is only logged here; a caller that wants it on the screen uses
            // `ShowLinkFailure`.
            Log::Info("{} Link Fail : {}", EnumName(provider), answer.error.message);
        }
        onDone(answer);
    });
}

void Logout(std::function<void(bool)> onDone) {
    GamePlatform::Instance().Logout(
        [onDone, hold = NetConnection::Increase()](bool isSucceed, const PlatformError& error) {
            NetConnection::Decrease(hold);
            if (isSucceed) {
                // Cleared before `onDone`, which therefore already finds no user. A failed logout
                // keeps the user.
                UserData::userInfo.reset();
            } else {
                SimpleNoti::Show("로그아웃 실패:" + error.message);
            }
            onDone(isSucceed);
        });
}

std::string ProviderName(LoginType provider) {
    return provider == LoginType::Google ? "구글" : "애플";
}

void ShowLinkFailure(const PlatformError& error) {
    SimpleNoti::Show("계정 연동 실패 : " + error.message);
}

void ShowBanPopup() {
    Confirm(
        {.title = "이용 정지",
         .desc = "강제 환불 및 불량이용이 발견되어 접속이 차단되었습니다. 강제환불에 따른 법적조치가 있을 수 있으며 "
                 "구체적인 내용 확인이 필요하시면 " +
                 Config::Get("support_address") + "으로 문의부탁드립니다.",
         .no = ""},
        {});
}

}  // namespace asteron::PlatformCalls
