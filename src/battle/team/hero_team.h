#pragma once

#include <vector>

#include "base/big_integer.h"
#include "engine/component.h"

namespace asteron {

class BaseCharacterInfo;

/// The hero side of a fight and the one health pool that its heroes share: the `CharacterManager`, or the rush tower's
/// manager with its single hero. Code that serves both asks `Current`.
class HeroTeam : public Component {
    COMPONENT(HeroTeam, Component);

public:
    /// None in PvP and outside the fighting scenes.
    static Ref<HeroTeam> Current() { return current; }

    /// A snapshot of the current team's units; empty without a team.
    static std::vector<Ref<BaseCharacterInfo>> CurrentUnits();

    /// It never exceeds the maximum, but hits can take it below zero.
    const BigInteger& CharacterTotalCurHp() const { return characterTotalCurHp; }
    void SetCharacterTotalCurHp(const BigInteger& value);

    /// An enemy's hit; ignored while the stage is paused and after a run has ended.
    void GetDamage(const BigInteger& damage);

    /// Heals that percent of the maximum.
    void RecoveryHpPer(int per);

    /// The hero at which an enemy aims: any of them.
    Ref<BaseCharacterInfo> GetTarget() const;

    void StartAttack();
    /// Also breaks off the active skills.
    void StopAttackAll();
    void RefreshCharacterStatAll();

    /// In slot order, without gaps.
    std::vector<Ref<BaseCharacterInfo>> characterInfoList;
    Ref<BaseCharacterInfo> mainCharacterInfo;

    /// The running sum of the heroes' `maxHp`.
    BigInteger characterTotalMaxHp;

    /// The moving edge of the health bar: its anchored x runs from 60 (empty) to 674 (full).
    Ref<Node> hpBarRectTr;

protected:
    /// An override calls this first.
    void Awake() override { current = this; }

    /// After each write of the pool, with its whole percent from 0 to 100.
    virtual void OnHealthChanged(int percent) = 0;

    void KnockOutAll();

private:
    static inline Ref<HeroTeam> current;

    BigInteger characterTotalCurHp;
};

}  // namespace asteron
