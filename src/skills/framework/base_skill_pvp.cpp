// A skill's numbers in the PvP simulation, and its places and targets in the replay.
#include "battle/damage/damage_calculator.h"
#include "battle/mode_controller.h"
#include "battle/units/pvp_unit.h"
#include "core/rules/fixed_point.h"
#include "skills/framework/base_skill.h"
#include "skills/framework/pvp_turn.h"
#include "skills/framework/skill_extension.h"

namespace asteron {
namespace {

using SkillExtension::FindAction;

// `isCrit` is filled in by the damage calculation, so that call has to come before the record is
// built. The action's percentage is applied afterwards, to the finished damage, and the hit
// carries the caster's attribute.
S::DamageStruct RollPvPHit(const S::PvPCharacterStruct& caster, const S::PvPCharacterStruct& target,
                           const S::SkillActionStruct& action, bool isIgnoreDefence = false) {
    bool isCrit = false;
    const BigInteger damage = DamageCalculator::GetPvPTotalDamage(caster, target, isCrit, isIgnoreDefence);
    return {SkillExtension::ApplyAttackBonus(damage, action), isCrit, caster.attribute};
}

}  // namespace

// The turn works on its own copy of the flow, so the caller's records stay as they are.
void BaseSkill::Cast(const S::PvPFlowStruct& flow) {
    PvPTurn(*this, flow).Settle();
}

// Each of the action's `count` hits is rolled on its own, so one attack can mix critical and
// normal hits. A count of 3 gives three records, which a replay can show one by one.
std::vector<S::DamageStruct> BaseSkill::GetPvPDamageStruct(const S::PvPCharacterStruct& caster,
                                                           const S::PvPCharacterStruct& target,
                                                           BigInteger& totalDamage) {
    const S::SkillActionStruct* action = FindAction(skillStruct.pvp_skill_actions, "attack");
    if (action == nullptr) {
        totalDamage = 0;
        return {};
    }
    std::vector<S::DamageStruct> hits;
    for (int i = 0; i < action->count; ++i) {
        hits.push_back(RollPvPHit(caster, target, *action, IgnoresPvPDefence()));
        totalDamage += hits.back().damage;
    }
    return hits;
}

// Goes round the whole target list once per count: 2 rounds on targets A, B and C give six records
// in the order A, B, C, A, B, C, each with its own roll. Every record names its victim by team and
// index, as the targets differ. Without a "splash_attack" action the loop never starts and the
// list is empty. `IgnoresPvPDefence` is not consulted for these hits.
std::vector<S::SplashDamageStruct> BaseSkill::GetSplashDamageStruct(
    const S::PvPCharacterStruct& caster, const std::vector<S::PvPCharacterStruct>& splashTargetList) {
    const S::SkillActionStruct* action = FindAction(skillStruct.pvp_skill_actions, "splash_attack");
    std::vector<S::SplashDamageStruct> hits;
    for (int i = 0; action != nullptr && i < action->count; ++i) {
        for (const S::PvPCharacterStruct& target : splashTargetList) {
            const S::DamageStruct hit = RollPvPHit(caster, target, *action);
            hits.push_back({hit.damage, hit.isCritical, hit.attribute, target.team, target.index});
        }
    }
    return hits;
}

// Heals the caster itself, by a share of its maximum health and not of what it has left: a roll of
// 20 with a `maxHp` of 5000 restores 1000.
std::vector<S::HealStruct> BaseSkill::GetHealStruct(const S::PvPCharacterStruct& caster) {
    const S::SkillActionStruct* action = FindAction(skillStruct.pvp_skill_actions, "recovery_hp");
    if (action == nullptr) {
        return {};
    }
    const float share = static_cast<float>(SkillExtension::RollWholePercent(*action)) * 0.01f;
    return {{CommonUtil::Multiply(caster.maxHp, share), caster.team, caster.index}};
}

void BaseSkill::Heal(const std::vector<S::HealStruct>& healList) {
    for (const S::HealStruct& heal : healList) {
        GetHealTargetPvPChaInfo(heal.team, heal.targetIndex)->RecoveryHp(heal.recoveryHp);
    }
}

Vector3 BaseSkill::GetBasePos(const S::PvPFlowStruct& flow) {
    return (flow.team == E::PvPTeam::Player ? PvPUnit::pvpPlayerPosArray : PvPUnit::pvpEnemyPosArray).at(flow.index);
}

// Fighters of team `Player` stop at a smaller x than their target, the others at a larger one.
// With `reviseX` 1.5, a target slot at x 4 gives 2.5 for a `Player` actor, and one at x -4 gives
// -2.5 for an `Enemy` actor.
Vector3 BaseSkill::GetMovePos(const S::PvPFlowStruct& flow, float reviseX) {
    if (flow.team == E::PvPTeam::Player) {
        return PvPUnit::pvpEnemyPosArray.at(flow.targetIndex) - Vector3(reviseX, 0);
    }
    return PvPUnit::pvpPlayerPosArray.at(flow.targetIndex) + Vector3(reviseX, 0);
}

// `targetIndex` counts within the team opposite the acting one, so the team has to be flipped
// before the lookup.
Ref<PvPUnit> BaseSkill::GetTargetPvPChaInfo(const S::PvPFlowStruct& flow) {
    return GetHealTargetPvPChaInfo(flow.team == E::PvPTeam::Player ? E::PvPTeam::Enemy : E::PvPTeam::Player,
                                   flow.targetIndex);
}

// The index is the fighter's place in its team's list; `at` throws for one outside it.
Ref<PvPUnit> BaseSkill::GetHealTargetPvPChaInfo(E::PvPTeam team, int targetIndex) {
    return ModeController::Current()->PvPUnits(team).at(targetIndex);
}

}  // namespace asteron
