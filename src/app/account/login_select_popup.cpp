/*
 * Offers a platform login through `PlatformCalls` or a local one through `DevelopmentLogin`, and
 * puts the user it yields into `UserData::userInfo`. Both paths store the user before they close
 * the popup, so whatever follows the closing finds it in place. A platform answer other than
 * success leaves the popup open for another try.
 */
#include "app/account/development_login.h"
#include "app/account/platform_calls.h"
#include "app/title/title_manager.h"
#include "engine/canvas/input_field.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/base_popup.h"

namespace asteron {

/// A chooser of the login for the title, whose own buttons have taken its place. It is made by its `PopupType`.
class LoginSelectPopup : public BasePopup {
    COMPONENT(LoginSelectPopup, BasePopup);

public:
    using BasePopup::Init;

    void Init(int id) override {
        BasePopup::Init(id);
        customIdInutField->SetText(DevelopmentLogin::RecentId());
    }

private:
    void OnGoogleLoginClick() { Login(LoginType::Google); }
    void OnGuestLoginClick() { Login(LoginType::Guest); }

    void Login(LoginType type) {
        // The callback holds `this`, so `WhileAlive` drops an answer that comes after the popup is
        // gone.
        PlatformCalls::Login(type, WhileAlive([this, type](const LoginAnswer& answer) { OnAnswer(type, answer); }));
    }

    void OnAnswer(LoginType type, const LoginAnswer& answer) {
        if (answer.result == LoginResult::Success) {
            UserData::userInfo = answer.user;
            Close();
        } else if (answer.result == LoginResult::Failed && type == LoginType::Google) {
            // A failed guest login shows nothing here. An update or a maintenance needs nothing
            // either, because `PlatformCalls::Login` has already shown the platform's notice.
            SimpleNoti::Show("f:" + answer.error.message);
        }
    }

    void OnCustomButtonClick() {
        UserData::userInfo = DevelopmentLogin::SignIn(customIdInutField->GetText());
        // Hands the id to the title before the popup closes, by the same path as the end of an
        // edit.
        OnCustomEditEnd();
        Close();
    }

    void OnCustomEditEnd() {
        if (TitleManager::instance) {
            TitleManager::instance->ShowUserId(customIdInutField->GetText());
        }
    }

    Ref<Node> customButtonObj;
    Ref<InputField> customIdInutField;
};

DESCRIBE(LoginSelectPopup) {
    FIELDS(customButtonObj, customIdInutField);
    HANDLERS(OnGoogleLoginClick, OnGuestLoginClick, OnCustomButtonClick, OnCustomEditEnd);
}

}  // namespace asteron
