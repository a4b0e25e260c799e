#pragma once

#include <algorithm>
#include <array>

#include "base/big_integer.h"
#include "core/schema/enums.h"

namespace asteron {

/// An enemy's health and shield.
struct EnemyVitals {
    BigInteger hp;
    BigInteger shield;

    /// What is left of the health once a shield cut past the whole has eaten into it.
    BigInteger HpAfterShieldDebt() const { return hp + std::min(shield, BigInteger(0)); }
    /// Cuts that leave no health kill the enemy as it comes.
    bool IsDead() const { return HpAfterShieldDebt() <= 0; }
};

/// What the player's relics take off an enemy before it enters. Freshly made, it takes nothing.
class EnemyCuts {
public:
    static EnemyCuts FromRelics();

    /// Cuts of 100 % or more leave nothing, or less than nothing, for the totals to take in.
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
