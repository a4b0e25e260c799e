// How a skill puts its buffs on their targets.
#include <algorithm>

#include "battle/mode_controller.h"
#include "battle/team/hero_team.h"
#include "battle/units/pvp_unit.h"
#include "engine/layout/component_type.h"
#include "skills/framework/base_buff.h"
#include "skills/framework/base_skill.h"

namespace asteron {
namespace {

using Unit = Ref<BaseCharacterInfo>;
using Units = std::vector<Unit>;

// Takes the list by value, so the caller's list is untouched; the units that remain keep their
// order.
template <class Predicate>
Units Without(Units units, Predicate isLeftOut) {
    std::erase_if(units, isLeftOut);
    return units;
}

// Resolves a stage target against the current team. A stage fight has one enemy, so `Enemy` and
// `EnemyAll` give the same single entry. That entry may be none, because `enemy` is passed on
// unchecked; `CastBuff` filters it out. A target kind that is not listed gives an empty list, and
// its buff is then put on nobody.
Units StageTargets(E::Target target, const Unit& caster, const Unit& enemy) {
    switch (target) {
        case E::Target::Player:
            return {caster};
        case E::Target::Enemy:
        case E::Target::EnemyAll:
            return {enemy};
        case E::Target::PlayerAll:
            return HeroTeam::CurrentUnits();
        case E::Target::PlayerAllExceptMe:
            return Without(HeroTeam::CurrentUnits(), [&](const Unit& unit) { return unit == caster; });
        case E::Target::NaturePlayerAll:
            return Without(HeroTeam::CurrentUnits(),
                           [](const Unit& unit) { return unit->attribute != E::Attribute::Nature; });
        default:
            return {};
    }
}

// The two lists hold different reference types, so each element is converted through the iterator
// range. The side is kept in a local first, so that both iterators belong to the same list.
Units PvPSide(E::PvPTeam team) {
    const std::vector<Ref<PvPUnit>> side = ModeController::Current()->PvPUnits(team);
    return {side.begin(), side.end()};
}

// Sides are relative to the caster: for a caster of team `Enemy`, `EnemyAll` means the units of
// team `Player`. `NaturePlayerAll` has no case here, so such an entry reaches nobody in PvP.
Units PvPTargets(E::Target target, const Unit& caster, const Unit& opponent) {
    switch (target) {
        case E::Target::Player:
            return {caster};
        case E::Target::Enemy:
            return {opponent};
        case E::Target::PlayerAll:
            return PvPSide(caster->pvpTeam);
        case E::Target::EnemyAll:
            return PvPSide(caster->pvpTeam == E::PvPTeam::Player ? E::PvPTeam::Enemy : E::PvPTeam::Player);
        case E::Target::PlayerAllExceptMe:
            return Without(PvPSide(caster->pvpTeam), [&](const Unit& unit) { return unit == caster; });
        default:
            return {};
    }
}

/// None when the script names no class, or one that is not a buff.
Ref<BaseBuff> Attach(const S::SkillBuffStruct& entry, const Unit& target) {
    const ComponentType* kind = ComponentType::Find(entry.script);
    const Ref<BaseBuff> buff = kind != nullptr ? kind->AddTo(*target->node).As<BaseBuff>() : nullptr;
    if (buff) {
        // The key set here is the one that the next cast looks up to find this buff running.
        buff->SetKey(entry.key)
            .SetBuffType(entry.type)
            .SetTarget(target)
            .SetBuffValue(entry.buff_value)
            .SetOverlap(entry.overlap);
    }
    return buff;
}

/// A buff on an enemy that is back in its pool would never run out, and would stay for the next one.
bool IsOnField(const Unit& unit) {
    return unit && unit->node->IsActive();
}

}  // namespace

void BaseSkill::CastBuff(const std::vector<S::SkillBuffStruct>& stageBuffList,
                         const Ref<BaseCharacterInfo>& enemyInfo) {
    for (const S::SkillBuffStruct& entry : stageBuffList) {
        for (const Unit& target : StageTargets(entry.target, attacker, enemyInfo)) {
            // Checked for each target, so one missing or pooled unit does not keep the entry from
            // the others.
            if (!IsOnField(target)) {
                continue;
            }
            // Decided per target: if one of three heroes already carries the key, that hero's buff
            // restarts its time and the other two get a new one. A restarted buff keeps the values
            // it was attached with, as the entry's are not set again.
            if (const Ref<BaseBuff> running = target->FindBuff(entry.key)) {
                running->ResetBuffTime();
            } else if (const Ref<BaseBuff> buff = Attach(entry, target)) {
                // `Cast` comes last, once the buff knows its attacker and its duration.
                buff->SetAttacker(attacker).SetBuffTime(entry.act_time).Cast();
            }
        }
    }
}

void BaseSkill::CastPvPBuff(const std::vector<S::SkillBuffStruct>& pvpBuffList,
                            const Ref<BaseCharacterInfo>& targetInfo) {
    for (const S::SkillBuffStruct& entry : pvpBuffList) {
        for (const Unit& target : PvPTargets(entry.target, attacker, targetInfo)) {
            // The null test has to come first: `targetInfo` may be none, and an `Enemy` entry then
            // yields a null target.
            if (!target || target->curHp <= 0) {
                continue;
            }
            if (const Ref<BaseBuff> running = target->FindBuff(entry.key)) {
                running->ResetBuffTurn();
            } else if (const Ref<BaseBuff> buff = Attach(entry, target)) {
                buff->SetPvPMode().SetBuffTurn(entry.act_turn).Cast();
            }
        }
    }
}

}  // namespace asteron
