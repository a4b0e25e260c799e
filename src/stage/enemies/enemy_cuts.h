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

    /// However deep the cuts, 1 health is left, so that every enemy dies of a hit.
    EnemyVitals Apply(const EnemyVitals& uncut, E::Attribute attribute, bool isBoss) const;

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
