#pragma once

#include <array>

#include "base/big_integer.h"
#include "core/schema/enums.h"

namespace asteron {

/// An enemy's health and shield.
struct EnemyVitals {
    BigInteger hp;
    BigInteger shield;
};

/// What the player's relics take off an enemy before it enters. Freshly made, it takes nothing.
class EnemyCuts {
public:
    static EnemyCuts FromRelics();

    /// Cuts of 100 % or more leave nothing, or less than nothing, for the totals to take in.
    EnemyVitals Apply(const EnemyVitals& uncut, E::Attribute attribute, bool isBoss) const;
    /// Cut vitals with 1 health and no debt of shield, so that the enemy still dies of a hit.
    static EnemyVitals KeepAlive(const EnemyVitals& cut);

private:
    /// In percent.
    struct Cut {
        float hp = 0;
        float shield = 0;
    };

    struct Table {
        Cut all;
        /// By `E::Attribute`.
        std::array<Cut, 4> byAttribute;
    };

    Table normal;
    Table boss;
};

}  // namespace asteron
