#pragma once

#include <string>

#include "net/request.h"

namespace asteron {

/// "start_battle" for a stage and wave, not yet sent. The fight cannot begin without the enemies that its answer
/// tells, so an answer without "battle_info" is met as a refusal (`Request::RequireObject`).
Request NewStartBattleRequest(const std::string& stageId, int wave);

/// The same for the stage and wave being played. Its answer's enemies wait for the scene "Game".
Request NewResumeStageRequest();

}  // namespace asteron
