/*
 * Replays the recorded hits, splash hits and heals of one turn on the live fighters. The land and
 * shoot calls take records from the front of the flow's lists, in the order the simulation wrote
 * them, and `Settle` applies the rest. A record leaves its list before it takes effect, which is
 * what keeps it from being applied twice.
 */
#include "skills/framework/pvp_turn.h"

#include "battle/units/pvp_unit.h"
#include "engine/animation/animator.h"
#include "skills/framework/base_skill.h"
#include "skills/framework/projectile_info.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

template <class Record>
Record TakeFirst(std::vector<Record>& records) {
    Record first = std::move(records.front());
    records.erase(records.begin());
    return first;
}

Ref<PvPUnit> VictimOf(const S::SplashDamageStruct& splash) {
    return BaseSkill::GetHealTargetPvPChaInfo(splash.team, splash.targetIndex);
}

}  // namespace

// `flow` is declared before `target`, so it is already filled when the target is looked up. The
// lookup reads `this->flow`, because the parameter of that name has been moved from.
PvPTurn::PvPTurn(BaseSkill& skill, S::PvPFlowStruct flow)
    : flow(std::move(flow)),
      actor(skill.attacker.As<PvPUnit>()),
      target(BaseSkill::GetTargetPvPChaInfo(this->flow)),
      skill(skill) {}

void PvPTurn::MarkActor() {
    actor->attackerMarkObj->SetActive(true);
}

void PvPTurn::MarkTarget() {
    target->targetMarkObj->SetActive(true);
}

void PvPTurn::LandHit() {
    if (HasHits()) {
        target->GetDamage(TakeFirst(flow.damageList).damage);
    }
}

// The hit is used up when the shot leaves, so a `Settle` while it is still in the air does not
// apply it again.
void PvPTurn::ShootHit() {
    if (HasHits()) {
        Shoot(target, TakeFirst(flow.damageList));
    }
}

void PvPTurn::ShootSplashHit() {
    if (!flow.splashDamageList.empty()) {
        const S::SplashDamageStruct splash = TakeFirst(flow.splashDamageList);
        Shoot(VictimOf(splash), {splash.damage, splash.isCritical, splash.attribute});
    }
}

void PvPTurn::Shoot(const Ref<PvPUnit>& victim, const S::DamageStruct& hit) {
    if (const auto pools = ObjectPoolContainer::Instance(); pools->ContainsKey(actor->projectileName)) {
        const Ref<Node> shot = pools->Pop(actor->projectileName);
        shot->GetComponent<ProjectileInfo>()->SetAttacker(actor).SetTarget(victim).SetBaseSkill(skill).Shot(hit);
        if (shot->IsActiveSelf()) {
            return;  // a projectile that has a PvP shot delivers the hit itself
        }
        // The base class's `Shot` does nothing and leaves the node off. Such a projectile goes
        // straight back to its pool, and the hit lands at once, as it does when there is no pool.
        pools->Return(shot);
    }
    victim->GetDamage(hit.damage);
}

void PvPTurn::Settle() {
    // The exchange leaves the list empty, so a second call, such as the one in `End`, finds
    // nothing to apply.
    for (const S::DamageStruct& hit : std::exchange(flow.damageList, {})) {
        target->GetDamage(hit.damage);
    }
    BaseSkill::Heal(std::exchange(flow.healList, {}));
    for (const S::SplashDamageStruct& splash : std::exchange(flow.splashDamageList, {})) {
        VictimOf(splash)->GetDamage(splash.damage);
    }
}

void PvPTurn::End() {
    Settle();
    actor->attackerMarkObj->SetActive(false);
    target->targetMarkObj->SetActive(false);
    actor->node->SetPosition(BaseSkill::GetBasePos(flow));
    actor->animator->Play("Idle");
}

}  // namespace asteron
