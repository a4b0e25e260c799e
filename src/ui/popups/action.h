#pragma once

#include <functional>

namespace asteron {

/// One step of the queue of popups that greet the player at the start.
class IAction {
public:
    virtual ~IAction() = default;

    /// False skips the step.
    virtual bool IsPlay() = 0;
    virtual void OnExcute() = 0;

    /// Ends the step, so that the queue goes on.
    virtual void OnFinish() {
        if (onFinish) {
            onFinish(*this);
        }
    }

    std::function<void(IAction&)> onFinish;
};

}  // namespace asteron
