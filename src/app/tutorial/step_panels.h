#pragma once

#include <string>

#include "app/tutorial/tutorial_manager.h"
#include "engine/component.h"

namespace asteron {

class Text;

namespace Tutorial {

/// One talking panel of the tutorial. It types its words, and then offers the next button.
class BaseStepUI : public Component {
    COMPONENT(BaseStepUI, Component);

public:
    /// Shows the panel when the step is its own, and hides it otherwise.
    void OnUpdate(EStep eStep);
    virtual void OnExit(EStep) {}

    Event<> onNext;
    Event<> onSkip;

protected:
    virtual void Talk() = 0;
    virtual void OnNextClick() { onNext(); }

    void Say(const std::string& words) { Say(script, words); }
    void Say(const Ref<Text>& bubble, const std::string& words);

    Ref<Text> script;
    Ref<Node> goNextButton;

private:
    void OnSkipClick() { onSkip(); }
    void OfferNext();

    EStep myStep = EStep::eNONE;

    /// Blinks once the words are typed.
    Ref<Text> nextText;
};

}  // namespace Tutorial
}  // namespace asteron
