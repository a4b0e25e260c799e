#pragma once

#include <memory>
#include <vector>

#include "engine/singleton.h"
#include "ui/popups/action.h"

namespace asteron {

/// Runs what greets the player in the game scene, one step at a time and in the order they were pushed.
class ActionManager : public Singleton<ActionManager> {
public:
    /// At each start of the game scene: forgets what an earlier scene queued.
    void Init(const Ref<Component>& host);

    /// `delay`, in seconds, applies only to a step that starts at once. The step lives until the next `Init`.
    void Push(std::shared_ptr<IAction> action, float delay = 0);

    /// Starts the first step that wants to play.
    void Play();
    void Next(IAction& action);

    /// Whether a step runs or waits to.
    bool IsBusy() const;

    /// Where the steps start their routines.
    Ref<Component> mono;
    bool isPlay = true;

private:
    friend class Singleton<ActionManager>;
    ActionManager() = default;

    static Routine CoDelayExcute(std::shared_ptr<IAction> action, float delay);

    std::vector<std::shared_ptr<IAction>> list;
    /// A step is still inside its own `OnFinish` when it leaves the list.
    std::vector<std::shared_ptr<IAction>> finished;
};

}  // namespace asteron
