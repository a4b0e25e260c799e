/*
 * Leads the player from step to step and holds the start-up queue with one unfinished action
 * meanwhile. The step is kept in Prefs under a key made from the player's id. Init queues the
 * action and opens the popup of the stored step; Next and Skip close that popup, store the new
 * step, and then open the next one or finish the action.
 */
#include "app/tutorial/tutorial_manager.h"

#include "app/scenes/action_manager.h"
#include "app/tutorial/tutorial_ui.h"
#include "base/prefs.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

using Tutorial::EStep;

/// Only holds the queue; the manager finishes it.
class TutorialAction : public IAction {
    bool IsPlay() override { return true; }
    void OnExcute() override {}
};

bool IsShown(EStep step) {
    // Steps 0 to 4 are shown; eNONE (-1) and MAX (5) fall outside.
    return step >= EStep::eINIT && step < EStep::MAX;
}

}  // namespace

std::string TutorialManager::Key() {
    return PlayerInfo()->pid + "_TutorialID";
}

EStep TutorialManager::CurStep() {
    return static_cast<EStep>(Prefs::GetInt(Key()));
}

void TutorialManager::SetCurStep(EStep step) {
    Prefs::SetInt(Key(), static_cast<int>(step));
}

void TutorialManager::Init() {
    // Queued even when the tutorial is over, and then finished at once.
    action = std::make_shared<TutorialAction>();
    ActionManager::Instance().Push(action);
    if (IsShown(CurStep())) {
        Start(CurStep());
    } else {
        action->OnFinish();
    }
}

void TutorialManager::Next() {
    const EStep step = CurStep();
    if (!IsShown(step)) {
        return;
    }
    // The popup goes first: one that the queue opened would otherwise lose its place on the stack to it.
    ExitStep();
    SetCurStep(static_cast<EStep>(static_cast<int>(step) + 1));
    // `step` is still the value from before the increment, so this is the end of the farewell.
    if (step == EStep::eCLEAR) {
        action->OnFinish();
    } else {
        Start(CurStep());
    }
}

void TutorialManager::Skip() {
    ExitStep();
    SetCurStep(EStep::MAX);
    action->OnFinish();
}

void TutorialManager::Start(EStep step) {
    ui = TutorialUI::Open(step);
}

void TutorialManager::ExitStep() {
    // `ui` is emptied before the call, so a nested ExitStep finds nothing to close twice.
    if (const Ref<TutorialUI> shown = std::exchange(ui, nullptr)) {
        shown->Close();
    }
}

}  // namespace asteron
