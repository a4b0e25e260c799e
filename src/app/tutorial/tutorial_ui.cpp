/*
 * Builds the popup of one step and ties its panels to TutorialManager. Open creates it, puts it
 * under the tutorial's parent node and applies the step, which connects all the panels but shows
 * only those of that step. Next goes straight to the manager, while skip asks the player first.
 */
#include "app/tutorial/tutorial_ui.h"

#include "app/tutorial/step_panels.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

Ref<Node> TutorialParent() {
    const Ref<Node> parent = Node::Root().Find("TutorialParent");
    return parent ? parent : Node::Root().Find("Canvas");
}

}  // namespace

DESCRIBE(TutorialUI) {
    FIELDS(tutorials);
}

Ref<TutorialUI> TutorialUI::Open(Tutorial::EStep step) {
    const auto popup = PopupContainer::CreatePopup<TutorialUI>();
    popup->node->SetParent(TutorialParent());
    popup->node->ResetLocalPlacement();
    popup->Apply(step);
    return popup;
}

// Meant to run once for a popup: a second run would add the handlers again, and one press would
// then advance two steps.
void TutorialUI::Apply(Tutorial::EStep step) {
    curStep = step;
    for (const Ref<Tutorial::BaseStepUI>& panel : tutorials) {
        panel->onNext.Add([] { TutorialManager::Instance().Next(); });
        Listen(panel->onSkip, &TutorialUI::OnSkip);
        panel->OnUpdate(step);
    }
}

void TutorialUI::Close() {
    // The panels leave first, so that whatever a step opened behind the tutorial closes with it.
    for (const Ref<Tutorial::BaseStepUI>& panel : tutorials) {
        panel->OnExit(curStep);
    }
    BasePopup::Close();
}

void TutorialUI::OnSkip() {
    const Question question{.title = "튜토리얼",
                            .desc = "방치형 게임 마니아라면 스킵 인정!\n아니라면 한번 봐줘요~",
                            .yes = "스킵",
                            .ignoresBossSpawn = false};
    Confirm(question, [] { TutorialManager::Instance().Skip(); })->node->SetParent(TutorialParent());
}

}  // namespace asteron
