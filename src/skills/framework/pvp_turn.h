#pragma once

#include "core/schema/records/pvp.h"
#include "engine/ref.h"

namespace asteron {

class BaseSkill;
class PvPUnit;

/// A skill's turn while it is replayed. The simulation has already decided the fight, so the health bars only agree
/// with the result if every hit, splash hit and heal of the turn is applied exactly once. Each call here uses up the
/// records that it applies, and a replay ends with `Settle` or `End`, which apply whatever it has not shown.
class PvPTurn {
public:
    PvPTurn(BaseSkill& skill, S::PvPFlowStruct flow);
    PvPTurn(PvPTurn&&) = default;

    void MarkActor();
    void MarkTarget();

    bool HasHits() const { return !flow.damageList.empty(); }

    /// Applies the next hit, if there is one.
    void LandHit();

    /// These send the next hit or splash hit, if there is one, with the actor's projectile.
    void ShootHit();
    void ShootSplashHit();

    void Settle();

    /// Settles, hides the marks and puts the actor back on its slot, idle.
    void End();

    /// With the records that are still to be applied.
    S::PvPFlowStruct flow;
    Ref<PvPUnit> actor;
    Ref<PvPUnit> target;

private:
    void Shoot(const Ref<PvPUnit>& victim, const S::DamageStruct& hit);

    Ref<BaseSkill> skill;
};

}  // namespace asteron
