#pragma once

namespace asteron {

/// A place on the main road.
struct StageWave {
    int stage = 0;
    int wave = 0;

    bool operator==(const StageWave&) const = default;
};

/// Where a lost boss fight sends the player: one wave back, also into the stage before, but not off the road's start.
StageWave FallBackFrom(StageWave playing);

}  // namespace asteron
