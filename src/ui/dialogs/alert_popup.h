#pragma once

#include <string>

#include "ui/popups/back_key_manager.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Text;

/// A message with one button. It does not close itself: the click action decides what comes next.
class AlertPopup : public BasePopup {
    COMPONENT(AlertPopup, BasePopup);

public:
    AlertPopup& SetTextTitle(const std::string& value);
    AlertPopup& SetTextDesc(const std::string& value);
    AlertPopup& SetTextButton(const std::string& value);
    /// Until the alert is destroyed.
    AlertPopup& SetBlockBackKey();
    AlertPopup& SetOnClick(Action action);
    /// Counts `delay` scaled seconds down and then clicks the button.
    AlertPopup& SetAutoClick(int delay);

    void OnButtonClick();

    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<Text> buttonText;
    Ref<Text> autoClickTimerText;

private:
    Action onClick;
    BackKeyBlock backKeyBlock;
};

}  // namespace asteron
