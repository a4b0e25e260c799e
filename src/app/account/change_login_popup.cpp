/*
 * Sets the texts of the account switch question; the buttons are public members for the caller to
 * set up.
 */
#include "app/account/change_login_popup.h"

#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {

DESCRIBE(ChangeLoginPopup) {
    FIELDS(titleText, descText, leftGlobalButtonView, rightGlobalButtonView);
}

// Returns the popup itself, so that title and description can be set in one chain.
ChangeLoginPopup& ChangeLoginPopup::SetTextTitle(const std::string& value) {
    titleText->SetText(value);
    return *this;
}

ChangeLoginPopup& ChangeLoginPopup::SetTextDesc(const std::string& value) {
    descText->SetText(value);
    return *this;
}

}  // namespace asteron
