#pragma once

#include <functional>

#include "ui/widgets/ui_button.h"

namespace asteron {

/// A button that acts at the press, and again and again for as long as it is held.
class RepeatButton : public UIButton {
    COMPONENT(RepeatButton, UIButton);

public:
    /// Ends the repeats of this press, for example when the coins have run out.
    void Stop();

    Event<> onRepeat;
    /// Scaled seconds between two repeats.
    float interval = 0.2f;
    /// For a button that speeds up: the seconds to wait after that many repeats, in place of `interval`.
    std::function<float(int count)> intervalAfter;

private:
    void Awake() override;
    Routine CoRepeat();
};

}  // namespace asteron
