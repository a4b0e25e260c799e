/*
 * Shows which providers the account is linked to, and passes link and logout requests on to the
 * platform calls. The answers arrive in callbacks: a successful link runs `Refresh`, which reads
 * the linked list anew, and a failed one is explained to the player.
 */
#include "app/account/create_linking_popup.h"

#include "app/account/platform_calls.h"
#include "app/title/title_manager.h"
#include "battle/mode_controller.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron {
namespace {

constexpr float kBackgroundHeight = 335;

void ExplainFailure(LoginType provider, const PlatformError& error) {
    // An account that is already linked gets a notice naming the provider, a ban gets its own
    // popup, and every other error takes the general message.
    if (error.code == PlatformError::kAlreadyLinked) {
        SimpleNoti::Show("이미 연동중인 " + PlatformCalls::ProviderName(provider) + "계정입니다");
    } else if (error.IsBan()) {
        PlatformCalls::ShowBanPopup();
    } else {
        PlatformCalls::ShowLinkFailure(error);
    }
}

}  // namespace

DESCRIBE(CreateLinkingPopup) {
    FIELDS(bgRectTr, googleLinkButtonObj, googleLinkingObj, appleLinkButtonObj, appleLinkingObj, logoutButtonObj);
    HANDLERS(OnGoogleLinkButtonClick, OnAppleLinkButtonClick, OnLogoutButtonClick);
}

void CreateLinkingPopup::Refresh() {
    linkedList = GamePlatform::Instance().LinkedList();
    Log::Info("linkedList count : {}", linkedList.size());
    // During a stage battle the logout button is hidden, and `Refresh` does not show it again.
    if (ModeController::Is(BattleMode::Stage)) {
        logoutButtonObj->SetActive(false);
    }
    const bool hasGoogle = std::ranges::count(linkedList, LoginType::Google) > 0;
    // The button and the linked mark take turns: exactly one of the two is active.
    googleLinkButtonObj->SetActive(!hasGoogle);
    googleLinkingObj->SetActive(hasGoogle);
    // Only the height is set; the width is read back and kept.
    bgRectTr->SetSizeDelta({bgRectTr->SizeDelta().x, kBackgroundHeight});
}

void CreateLinkingPopup::Link(LoginType provider) {
    // The callback uses `this` and may come late, hence the `WhileAlive` wrapper.
    PlatformCalls::Link(provider, WhileAlive([this, provider](const LinkAnswer& answer) {
                            if (answer.result == LinkResult::Success) {
                                Refresh();
                            } else if (answer.result == LinkResult::Failed) {
                                // A result that is neither success nor failure changes nothing and
                                // shows no message.
                                ExplainFailure(provider, answer.error);
                            }
                        }));
}

void CreateLinkingPopup::OnLogoutButtonClick() {
    PlatformCalls::Logout(WhileAlive([this](bool isSucceed) {
        if (isSucceed) {
            SimpleNoti::Show("로그아웃 완료");
            TitleManager::instance->ShowLoggedOut();
        }
        // The popup closes whether or not the logout worked; only a success changes the title
        // first.
        Close();
    }));
}

}  // namespace asteron
