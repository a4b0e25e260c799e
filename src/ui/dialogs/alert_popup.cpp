/*
 * Fills in a one-button message through setters that return the popup, so an opener can chain
 * them. The end of the auto-click countdown runs OnButtonClick just as the button does, and that
 * method runs the stored action.
 */
#include "ui/dialogs/alert_popup.h"

#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/popups/countdown.h"

namespace asteron {
namespace {

constexpr std::string_view kAutoClick = "CoAutoClick";

}  // namespace

DESCRIBE(AlertPopup) {
    FIELDS(titleText, descText, buttonText, autoClickTimerText);
    HANDLERS(OnButtonClick);
}

AlertPopup& AlertPopup::SetTextTitle(const std::string& value) {
    titleText->SetText(value);
    return *this;
}

AlertPopup& AlertPopup::SetTextDesc(const std::string& value) {
    descText->SetText(value);
    return *this;
}

AlertPopup& AlertPopup::SetTextButton(const std::string& value) {
    buttonText->SetText(value);
    return *this;
}

AlertPopup& AlertPopup::SetBlockBackKey() {
    backKeyBlock.Engage();
    return *this;
}

AlertPopup& AlertPopup::SetOnClick(Action action) {
    onClick = std::move(action);
    return *this;
}

AlertPopup& AlertPopup::SetAutoClick(int delay) {
    StartRoutine(kAutoClick,
                 CoCountDown(autoClickTimerText, "{0}초 후 자동클릭 됩니다", delay, [this] { OnButtonClick(); }));
    return *this;
}

void AlertPopup::OnButtonClick() {
    // Ends the countdown first, so a click by hand isn't followed by an automatic one.
    StopRoutine(kAutoClick);
    // Runs a copy, so the action may replace onClick while it is running. An empty action does
    // nothing.
    if (const Action action = onClick) {
        action();
    }
}

}  // namespace asteron
