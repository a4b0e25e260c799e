#pragma once

#include "base/big_integer.h"
#include "core/schema/describe.h"

namespace asteron::server {

/// The state that holds the kills not yet exchanged for skeins, or for the stage pet's presents.
struct KillCounts {
    static constexpr auto kKey = "kill_counts";

    BigInteger forSkein;
    int forStagePet = 0;
};
ASTERON_FIELDS(KillCounts, forSkein, forStagePet)

}  // namespace asteron::server
