#pragma once

#include <cmath>

#include "engine/engine.h"
#include "engine/game_time.h"

namespace asteron {

/// Frames in tests last exactly one fixed step.
inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
        Engine::RunFrame(Time::kFixedDelta);
    }
}

inline void RunSeconds(float realSeconds) {
    RunFrames(static_cast<int>(std::lround(realSeconds / Time::kFixedDelta)));
}

}  // namespace asteron
