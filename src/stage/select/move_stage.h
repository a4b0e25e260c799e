#pragma once

#include <string>

#include "ui/popups/base_popup.h"

namespace asteron {

/// Pauses the fight, gets that wave's enemies from the server, reloads the game scene and closes `opener`, which may be
/// none. After a refusal the fight goes on as it was, unless the game has to restart; so it does after an answer
/// without the enemies, unless the wave is the one being played, which is then reloaded with the enemies that the fight
/// has.
void MoveStage(const std::string& stageId, int wave, const Ref<BasePopup>& opener);

}  // namespace asteron
