#pragma once

#include "battle/units/base_character_info.h"

namespace asteron {

/// A fighter of a PvP replay, as skills and projectiles see it. The PvP scene's `PvPChaInfo` derives from it.
class PvPUnit : public BaseCharacterInfo {
    COMPONENT(PvPUnit, BaseCharacterInfo);

public:
    using BaseCharacterInfo::GetDamage;

    /// Neither changes a fighter that is down.
    virtual void GetDamage(const BigInteger& damage) = 0;
    virtual void RecoveryHp(const BigInteger& amount) = 0;

    /// The marks over the fighter whose turn it is and over its target.
    Ref<Node> attackerMarkObj;
    Ref<Node> targetMarkObj;
};

}  // namespace asteron
