/*
 * Drives the action queue through push, delay, finish and reuse, counting how often each step
 * runs.
 */
#include "app/scenes/action_manager.h"

#include <gmock/gmock.h>

#include "tests/support/frames.h"

namespace asteron {
namespace {

struct Greeting : IAction {
    bool IsPlay() override { return wantsToPlay; }

    void OnExcute() override {
        ++runs;
        if (endsAtOnce) {
            OnFinish();
        }
    }

    bool wantsToPlay = true;
    bool endsAtOnce = false;
    int runs = 0;
};

TEST(ActionManager, RunsOneStepAtATimeInPushOrder) {
    ActionManager& queue = ActionManager::Instance();
    queue.Init(Node::Create("Host")->AddComponent<Component>());
    std::vector<std::shared_ptr<Greeting>> steps;
    for (int i = 0; i < 4; ++i) {
        queue.Push(steps.emplace_back(std::make_shared<Greeting>()), /*delay=*/1);
    }
    const auto runs = [&] { return std::vector{steps[0]->runs, steps[1]->runs, steps[2]->runs, steps[3]->runs}; };
    steps[1]->wantsToPlay = false;
    steps[2]->endsAtOnce = true;
    EXPECT_EQ(runs(), (std::vector{0, 0, 0, 0}));
    RunSeconds(2);
    EXPECT_EQ(runs(), (std::vector{1, 0, 0, 0}));

    // Finishing step 0 passes over step 1, which declines to play, runs step 2, which finishes
    // inside its own OnExcute, and so reaches step 3. The second call must not run any step again.
    steps[0]->OnFinish();
    steps[0]->OnFinish();
    EXPECT_EQ(runs(), (std::vector{1, 0, 1, 1}));

    // Step 3 has not finished, so Init has to clear it before step 0 can run again.
    queue.Init(queue.mono);
    queue.Push(steps[0]);
    EXPECT_EQ(steps[0]->runs, 2);
}

}  // namespace
}  // namespace asteron
