#pragma once

#include "engine/routine.h"
#include "ui/popups/action.h"

namespace asteron {

/// The start-up step that shows the offline reward, once for each login.
class OffLineRewardAction : public IAction {
public:
    bool IsPlay() override { return true; }
    void OnExcute() override;
    void OnFinish() override;

private:
    Routine CoShow();
};

}  // namespace asteron
