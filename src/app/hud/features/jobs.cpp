// The part-time jobs.

#include "app/hud/game_scene_ui.h"

namespace asteron {

void GameSceneUI::OnQuestClick() {
    if (!IsCanclePopup()) {
        // TODO(quests): open QuestPopup and Init it
    }
}

}  // namespace asteron
