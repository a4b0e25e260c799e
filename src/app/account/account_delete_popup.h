#pragma once

#include "ui/popups/base_popup.h"

namespace asteron {

class InputField;
class Text;

/// Has the player type the nickname and confirm, then starts the account's grace period and returns to the title.
class AccountDeletePopup : public BasePopup {
    COMPONENT(AccountDeletePopup, BasePopup);

public:
    using BasePopup::Init;
    void Init();

private:
    void OnConfirmClick();

    Ref<Text> nickNameText;
    Ref<InputField> inputField;
    Ref<Text> placeHolderText;
};

}  // namespace asteron
