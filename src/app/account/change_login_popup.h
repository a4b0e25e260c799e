#pragma once

#include <string>

#include "ui/popups/base_popup.h"

namespace asteron {

class GlobalButtonView;
class Text;

/// The question whether to switch to another account; the title words it and binds its buttons.
class ChangeLoginPopup : public BasePopup {
    COMPONENT(ChangeLoginPopup, BasePopup);

public:
    ChangeLoginPopup& SetTextTitle(const std::string& value);
    ChangeLoginPopup& SetTextDesc(const std::string& value);

    Ref<GlobalButtonView> leftGlobalButtonView;
    Ref<GlobalButtonView> rightGlobalButtonView;

private:
    Ref<Text> titleText;
    Ref<Text> descText;
};

}  // namespace asteron
