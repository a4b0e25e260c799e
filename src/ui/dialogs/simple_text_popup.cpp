/*
 * Fills a two-button dialog through chainable setters, which Confirm uses to turn a Question into
 * an open popup. Empty optional texts switch their element off. The click handlers hold a
 * reference to the popup, so they can close it without help from the opener.
 */
#include "ui/dialogs/simple_text_popup.h"

#include "engine/canvas/button.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/popups/popup_container.h"

namespace asteron {

DESCRIBE(SimpleTextPopup) {
    FIELDS(titleText, descText, subDescText, leftGlobalButtonView, rightGlobalButtonView, shadowCloseButton,
           borderCloseBtnObj);
}

SimpleTextPopup& SimpleTextPopup::SetTextTitle(const std::string& value) {
    titleText->SetText(value);
    return *this;
}

SimpleTextPopup& SimpleTextPopup::SetTextDesc(const std::string& value) {
    descText->SetText(value);
    return *this;
}

SimpleTextPopup& SimpleTextPopup::SetTextSubDesc(const std::string& value) {
    subDescText->SetText(value);
    return *this;
}

SimpleTextPopup& SimpleTextPopup::SetActiveTitle(bool isActive) {
    titleText->SetActive(isActive);
    return *this;
}

SimpleTextPopup& SimpleTextPopup::SetActiveDesc(bool isActive) {
    descText->SetActive(isActive);
    return *this;
}

SimpleTextPopup& SimpleTextPopup::SetActiveSubDesc(bool isActive) {
    subDescText->SetActive(isActive);
    return *this;
}

SimpleTextPopup& SimpleTextPopup::SetActiveLeftGlobalButton(bool isActive) {
    leftGlobalButtonView->SetActive(isActive);
    return *this;
}

// The same switch as SetActiveLeftGlobalButton under a shorter name.
SimpleTextPopup& SimpleTextPopup::SetActiveLeftButton(bool isActive) {
    SetActiveLeftGlobalButton(isActive);
    return *this;
}

SimpleTextPopup& SimpleTextPopup::SetActiveShadowCloseButton(bool isActive) {
    // Switches the button component rather than its node, unlike the border button, which is
    // switched as a whole object.
    shadowCloseButton->SetEnabled(isActive);
    return *this;
}

SimpleTextPopup& SimpleTextPopup::SetActiveBorderCloseButton(bool isActive) {
    borderCloseBtnObj->SetActive(isActive);
    return *this;
}

Ref<SimpleTextPopup> Confirm(const Question& question, Action onYes) {
    const auto popup = PopupContainer::CreatePopup<SimpleTextPopup>();
    popup->isIgnoreBossSpawnCheck = question.ignoresBossSpawn;
    // A Question with just a desc has an empty subDesc, so the second line is hidden, while the
    // default "취소" keeps the left button. Setting `no` to "" hides that button too and leaves one.
    popup->SetTextTitle(question.title)
        .SetTextDesc(question.desc)
        .SetTextSubDesc(question.subDesc)
        .SetActiveSubDesc(!question.subDesc.empty())
        .SetActiveLeftButton(!question.no.empty());
    popup->leftGlobalButtonView->SetTextTitle(question.no).SetSpriteBG("btn_gray_alba").SetOnClick([popup] {
        popup->Close();
    });
    popup->rightGlobalButtonView->SetTextTitle(question.yes)
        .SetSpriteBG("btn_green_upgrade")
        .SetOnClick([popup, onYes = std::move(onYes)] {
            // Closes before the answer runs, so a popup opened by onYes isn't followed by this
            // one's close. With an empty onYes the button just closes.
            popup->Close();
            if (onYes) {
                onYes();
            }
        });
    return popup;
}

}  // namespace asteron
