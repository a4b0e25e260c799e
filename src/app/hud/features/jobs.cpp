// The part-time jobs.

#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"
#include "quests/jobs/quest_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameSceneUI::OnQuestClick() {
    // Nothing is awaited between the check and the popup, so the answer of IsCanclePopup still
    // holds when Init runs.
    if (!IsCanclePopup()) {
        PopupContainer::CreatePopup<QuestPopup>()->Init();
    }
}

namespace {

const HudButton kQuest("OnQuestClick", &GameSceneUI::OnQuestClick);

}  // namespace
}  // namespace asteron
