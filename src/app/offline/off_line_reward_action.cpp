/*
 * Shows the stored offline reward after a short real-time wait, or finishes at once when nothing
 * was granted. Finishing empties the stored list before the base class reports the step as done.
 */
#include "app/offline/off_line_reward_action.h"

#include "app/offline/off_line_reward_manager.h"
#include "app/offline/off_line_reward_popup.h"
#include "app/scenes/action_manager.h"

namespace asteron {
namespace {

constexpr float kShowDelaySeconds = 0.5f;

}  // namespace

void OffLineRewardAction::OnExcute() {
    if (OffLineRewardManager::Instance().rewardList.empty()) {
        OnFinish();
    } else {
        ActionManager::Instance().mono->StartRoutine(CoShow());
    }
}

void OffLineRewardAction::OnFinish() {
    OffLineRewardManager::Instance().Clear();
    IAction::OnFinish();
}

Routine OffLineRewardAction::CoShow() {
    co_await RealSeconds(kShowDelaySeconds);
    OffLineRewardPopup::Open(this);
}

}  // namespace asteron
