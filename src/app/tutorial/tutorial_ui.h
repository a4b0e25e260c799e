#pragma once

#include <vector>

#include "app/tutorial/tutorial_manager.h"
#include "ui/popups/base_popup.h"

namespace asteron {

namespace Tutorial {
class BaseStepUI;
}

/// The popup of one tutorial step. It stands above the other popups, so that it can talk about one.
class TutorialUI : public BasePopup {
    COMPONENT(TutorialUI, BasePopup);

public:
    static Ref<TutorialUI> Open(Tutorial::EStep step);

    void Close() override;

private:
    void Apply(Tutorial::EStep step);
    void OnSkip();

    std::vector<Ref<Tutorial::BaseStepUI>> tutorials;
    Tutorial::EStep curStep = Tutorial::EStep::MAX;
};

}  // namespace asteron
