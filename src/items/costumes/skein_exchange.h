#pragma once

#include <optional>

#include "base/big_integer.h"

namespace asteron {

/// What the counted kills are worth in skeins.
struct SkeinExchange {
    /// None before the login has made the kill counter.
    static std::optional<SkeinExchange> Current();

    BigInteger kills;
    int killsPerSkein = 0;
    BigInteger skeins;
};

}  // namespace asteron
