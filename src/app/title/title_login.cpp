// The title's buttons that log in to the platform.
#include "app/account/change_login_popup.h"
#include "app/account/create_linking_popup.h"
#include "app/account/development_login.h"
#include "app/account/platform_calls.h"
#include "app/title/title_manager.h"
#include "engine/canvas/input_field.h"
#include "net/net_connection.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

constexpr float kGuestLoginDelay = 0.1f;
// The pause between unattended attempts; it is passed as the delay of the next login.
constexpr float kRetrySeconds = 4;

// Results other than Failed pass silently, so a login that ends neither in success nor in failure
// gives no message.
void ExplainFailure(const LoginAnswer& answer) {
    if (answer.result != LoginResult::Failed) {
        return;
    }
    if (answer.error.IsBan()) {
        PlatformCalls::ShowBanPopup();
    } else {
        SimpleNoti::Show("Login Failed - " + answer.error.message);
    }
}

// A ban is excluded because another attempt would meet it again. The attempts are not counted:
// they go on every few seconds until the result changes.
bool IsRetriedUnattended(const LoginAnswer& answer) {
    return TitleManager::isAutoLogin && answer.result == LoginResult::Failed && !answer.error.IsBan();
}

// The parameters are taken by value because the routine outlives its caller across the delay. The
// hold lasts through the delay and ends once the login has been requested; the answer comes later
// through onDone.
Routine CoLoginAfter(float delay, LoginType type, std::function<void(const LoginAnswer&)> onDone) {
    const LoadingHold hold;
    co_await Seconds(delay);
    PlatformCalls::Login(type, onDone);
}

}  // namespace

void TitleManager::AutoGamePotLogin(float delay) {
    StartRoutine(CoLoginAfter(delay, lastLoginType, WhileAlive(&TitleManager::OnAutoLoginAnswer)));
}

// The order of the branches matters. A retry comes first, so an unattended failure leaves the
// screen as it is; other results without success bring back the login buttons. A successful guest
// stops at those buttons as well, while any other account goes straight to EnterAs.
void TitleManager::OnAutoLoginAnswer(const LoginAnswer& answer) {
    ExplainFailure(answer);
    if (IsRetriedUnattended(answer)) {
        AutoGamePotLogin(kRetrySeconds);
    } else if (answer.result != LoginResult::Success) {
        ShowLoginButtons();
    } else if (lastLoginType == LoginType::Guest) {
        // A guest chooses again each time, which is the occasion to link the account.
        UserData::userInfo = answer.user;
        ShowLoginButtons();
        // With nobody there to choose, the guest login is made for the player, and
        // OnGuestLoginAnswer then enters.
        if (isAutoLogin) {
            OnGuestLoginButtonClick(kGuestLoginDelay);
        }
    } else {
        EnterAs(answer.user);
    }
}

void TitleManager::OnGuestLoginButtonClick(float delay) {
    StartRoutine(CoLoginAfter(delay, LoginType::Guest, WhileAlive(&TitleManager::OnGuestLoginAnswer)));
}

// A failure that is not retried needs no change of the screen: the login buttons are still
// showing.
void TitleManager::OnGuestLoginAnswer(const LoginAnswer& answer) {
    ExplainFailure(answer);
    if (IsRetriedUnattended(answer)) {
        OnGuestLoginButtonClick(kRetrySeconds);
    } else if (answer.result == LoginResult::Success) {
        EnterAs(answer.user);
    }
}

// Ends the automatic and the guest login. The provider logins and links stop at ShowLoggedIn
// instead, so they never press start by themselves.
void TitleManager::EnterAs(const PlatformUser& user) {
    ShowLoggedIn(user);
    if (isAutoLogin) {
        OnGameStartClick();
    }
}

// A guest who picks a provider links it to the current account; anyone else logs in with it.
// lastLoginType alone decides, so it has to be up to date before this is called.
void TitleManager::LoginOrLink(LoginType provider) {
    if (lastLoginType == LoginType::Guest) {
        PlatformCalls::Link(provider,
                            WhileAlive([this, provider](const LinkAnswer& answer) { OnLinkAnswer(provider, answer); }));
    } else {
        PlatformCalls::Login(provider, WhileAlive(&TitleManager::OnProviderLoginAnswer));
    }
}

void TitleManager::OnProviderLoginAnswer(const LoginAnswer& answer) {
    ExplainFailure(answer);
    if (answer.result == LoginResult::Success) {
        ShowLoggedIn(answer.user);
    }
}

// The already linked case is tested before the general failure because it has a way out of its
// own: switching to that account.
void TitleManager::OnLinkAnswer(LoginType provider, const LinkAnswer& answer) {
    if (answer.result == LinkResult::Success) {
        // The account is no longer a guest's, and a stale Guest here would make the next provider
        // button link again.
        lastLoginType = GamePlatform::Instance().LastLoginType();
        ShowLoggedIn(answer.user);
    } else if (answer.error.code == PlatformError::kAlreadyLinked) {
        CreateChangeLoginPopup(provider);
    } else if (answer.result == LinkResult::Failed) {
        PlatformCalls::ShowLinkFailure(answer.error);
    }
}

void TitleManager::CreateChangeLoginPopup(LoginType targetLogin) {
    const auto popup = PopupContainer::CreatePopup<ChangeLoginPopup>();
    const auto afterLogout = WhileAlive([this, popup, targetLogin](bool isSucceed) {
        if (isSucceed) {
            // This must come before LoginOrLink. With Guest still set, that call would try the
            // same link again instead of logging in.
            lastLoginType = LoginType::None;
        }
        popup->Close();
        LoginOrLink(targetLogin);
    });
    popup->SetTextTitle("다른 계정으로 로그인")
        .SetTextDesc(
            "이미 연동되어있는 이메일 계정입니다.\n\n현재 계정을 로그아웃하고\n해당 이메일 계정으로 "
            "로그인하시겠습니까?");
    popup->leftGlobalButtonView->SetTextTitle("취소").SetSpriteBG("btn_gray_alba").SetOnClick([popup] {
        popup->Close();
    });
    // The popup stays open until the logout has answered; afterLogout closes it.
    popup->rightGlobalButtonView->SetTextTitle("전환").SetSpriteBG("btn_green_upgrade").SetOnClick([afterLogout] {
        PlatformCalls::Logout(afterLogout);
    });
}

void TitleManager::OnAccountButtonClick() {
    // Ignored while a game start is under way, and before a login there is no account to link.
    if (!isLoading && UserData::userInfo) {
        PopupContainer::CreatePopup<CreateLinkingPopup>();
    }
}

void TitleManager::OnCustomLoginButtonClick() {
    // Brings the shown id in line with the field, in case its end of editing was not reported
    // before the press.
    OnCustomEditEnd();
    ShowLoggedIn(DevelopmentLogin::SignIn(customIdInutField->GetText()));
}

void TitleManager::OnCustomEditEnd() {
    ShowUserId(customIdInutField->GetText());
}

}  // namespace asteron
