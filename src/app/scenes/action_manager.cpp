/*
 * Chains the steps through their finish callback: Push wires each one to Next, which takes the
 * finished step off the list and lets Play start the first remaining one that wants to run.
 */
#include "app/scenes/action_manager.h"

#include <algorithm>

namespace asteron {

void ActionManager::Init(const Ref<Component>& host) {
    mono = host;
    list.clear();
    finished.clear();
}

void ActionManager::Push(std::shared_ptr<IAction> action, float delay) {
    if (!action || !action->IsPlay()) {
        return;
    }
    action->onFinish = [this](IAction& step) { Next(step); };
    // It joins the list before it may run, because a step can finish inside OnExcute and Next must
    // find it there.
    list.push_back(action);
    if (list.size() > 1) {
        return;
    }
    if (delay <= 0) {
        action->OnExcute();
    } else if (mono) {
        mono->StartRoutine(CoDelayExcute(action, delay));
    }
}

void ActionManager::Play() {
    const auto playable = std::ranges::find_if(list, &IAction::IsPlay);
    if (isPlay && playable != list.end()) {
        (*playable)->OnExcute();
    }
}

void ActionManager::Next(IAction& action) {
    const auto place = std::ranges::find(list, &action, &std::shared_ptr<IAction>::get);
    // A step that finishes twice must not start the one after it a second time.
    if (place == list.end()) {
        return;
    }
    finished.push_back(*place);
    list.erase(place);
    Play();
}

bool ActionManager::IsBusy() const {
    return std::ranges::any_of(list, &IAction::IsPlay);
}

// The pointer is taken by value to keep the step alive through the wait.
Routine ActionManager::CoDelayExcute(std::shared_ptr<IAction> action, float delay) {
    co_await Seconds(delay);
    action->OnExcute();
}

}  // namespace asteron
