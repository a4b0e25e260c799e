/*
 * Shows the terms window and turns its toggles into one answer. `Show` fills in the words and
 * hides the pushes that are not offered, then each change of a toggle brings the "all" toggle and
 * the agree button back in step. Agreeing, closing and the back key all end in `Finish`, which
 * gives the answer at most once.
 */
#include "platform/login/terms_dialog.h"

#include "engine/canvas/toggle.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/layout/prefab.h"
#include "platform/platform_dialog.h"

namespace asteron {

class TermsDialog : public Component {
    COMPONENT(TermsDialog, Component);

public:
    void Show(const TermsDialogInfo& info, std::function<void(std::optional<PushSettings>)> callback) {
        onDone = std::move(callback);
        titleText->SetText(info.headerTitle);
        Label(*agreeButton, info.footerTitle);
        Label(*allToggle, info.allMessage);
        Label(*termsToggle, info.termsMessage);
        Label(*privacyToggle, info.privacyMessage);
        Label(*pushToggle, info.pushMessage);
        Label(*nightPushToggle, info.nightPushMessage);
        pushToggle->SetActive(info.showsPush);
        nightPushToggle->SetActive(info.showsNightPush);
        // Sets the "all" toggle and the agree button to match the toggles before the first click.
        OnChoiceChanged();
        AnswerBackKey(*this, [this] { OnCloseClick(); });
    }

private:
    static void Label(const Component& control, const std::string& text) {
        control.node->GetComponentInChildren<Text>()->SetText(text);
    }

    std::vector<Ref<Toggle>> Choices() const {
        std::vector<Ref<Toggle>> choices{termsToggle, privacyToggle, pushToggle, nightPushToggle};
        // A hidden push must not count: with both hidden, terms and privacy alone are enough to
        // turn the "all" toggle on.
        std::erase_if(choices, [](const Ref<Toggle>& choice) { return !choice->node->IsActiveSelf(); });
        return choices;
    }

    void OnAllChanged(bool isOn) {
        for (const Ref<Toggle>& choice : Choices()) {
            // A notifying change could run `OnChoiceChanged` halfway through the loop, with some
            // toggles still at their old value.
            choice->SetOnWithoutNotify(isOn);
        }
        OnChoiceChanged();
    }

    void OnChoiceChanged() {
        allToggle->SetOnWithoutNotify(
            std::ranges::all_of(Choices(), [](const auto& choice) { return choice->IsOn(); }));
        // The pushes are optional, so they do not hold the button back.
        agreeButton->SetInteractable(termsToggle->IsOn() && privacyToggle->IsOn());
    }

    void OnAgreeClick() {
        // There is no toggle for `ad`; it follows the general push.
        Finish(PushSettings{.general = pushToggle->IsOn(), .night = nightPushToggle->IsOn(), .ad = pushToggle->IsOn()});
    }

    void OnCloseClick() { Finish(std::nullopt); }

    void Finish(std::optional<PushSettings> answer) {
        node->Destroy();
        // Emptying `onDone` before the call means that a second click finds nothing to run.
        if (const auto callback = std::exchange(onDone, {})) {
            callback(answer);
        }
    }

    Ref<Text> titleText;
    Ref<Toggle> allToggle;
    Ref<Toggle> termsToggle;
    Ref<Toggle> privacyToggle;
    Ref<Toggle> pushToggle;
    Ref<Toggle> nightPushToggle;
    Ref<Button> agreeButton;
    std::function<void(std::optional<PushSettings>)> onDone;
};

DESCRIBE(TermsDialog) {
    FIELDS(titleText, allToggle, termsToggle, privacyToggle, pushToggle, nightPushToggle, agreeButton);
    // `OnAllChanged` and `OnAgreeClick` have no caller within the class; this list is what makes
    // them reachable.
    HANDLERS(OnAllChanged, OnChoiceChanged, OnAgreeClick, OnCloseClick);
}

void ShowTermsDialog(const TermsDialogInfo& info, std::function<void(std::optional<PushSettings>)> onDone) {
    Prefab::Load("Prefabs/Platform/TermsDialog").Instantiate<TermsDialog>()->Show(info, std::move(onDone));
}

}  // namespace asteron
