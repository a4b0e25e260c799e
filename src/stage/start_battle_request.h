#pragma once

#include "net/request.h"

namespace asteron {

/// "start_battle" for the stage and wave being played, not yet sent. Its answer's enemies wait for the scene "Game".
Request NewResumeStageRequest();

}  // namespace asteron
