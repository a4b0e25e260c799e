#pragma once

#include <string>

#include "ui/popups/base_popup.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {

class Button;
class Text;

/// The message with two buttons, which its opener labels and binds. `Confirm` below does that for the usual question.
class SimpleTextPopup : public BasePopup {
    COMPONENT(SimpleTextPopup, BasePopup);

public:
    SimpleTextPopup& SetTextTitle(const std::string& value);
    SimpleTextPopup& SetTextDesc(const std::string& value);
    SimpleTextPopup& SetTextSubDesc(const std::string& value);
    SimpleTextPopup& SetActiveTitle(bool isActive);
    SimpleTextPopup& SetActiveDesc(bool isActive);
    SimpleTextPopup& SetActiveSubDesc(bool isActive);
    SimpleTextPopup& SetActiveLeftGlobalButton(bool isActive);
    SimpleTextPopup& SetActiveLeftButton(bool isActive);
    /// Whether a tap on the dimmed background closes the dialog.
    SimpleTextPopup& SetActiveShadowCloseButton(bool isActive);
    SimpleTextPopup& SetActiveBorderCloseButton(bool isActive);

    Ref<GlobalButtonView> LeftGlobalButtonView() const { return leftGlobalButtonView; }
    Ref<GlobalButtonView> RightGlobalButtonView() const { return rightGlobalButtonView; }

    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<Text> subDescText;
    Ref<GlobalButtonView> leftGlobalButtonView;
    Ref<GlobalButtonView> rightGlobalButtonView;
    Ref<Button> shadowCloseButton;
    Ref<Node> borderCloseBtnObj;
};

/// What `Confirm` asks. All are shown texts, not text ids.
struct Question {
    std::string title = "알림";
    std::string desc;
    /// A second line; hidden when empty.
    std::string subDesc;
    /// The grey button; hidden when empty.
    std::string no = "취소";
    std::string yes = "확인";
    /// Whether closing the dialog leaves a waiting boss alone.
    bool ignoresBossSpawn = true;
};

/// Opens the dialog as an overlay. Both buttons close it; the green one then runs `onYes`.
Ref<SimpleTextPopup> Confirm(const Question& question, Action onYes);

}  // namespace asteron
