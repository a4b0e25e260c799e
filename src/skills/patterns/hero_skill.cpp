/*
 * Turns an attack trigger into extra hits and casts buffs for hero skills. TriggerCheck passes the
 * trigger through the chance roll and starts a routine, which looks up the current enemy before
 * each hit and scales the damage with RollPassiveHit. Init registers the pool keys with the
 * attacker, and the routine spawns its effect by the same key.
 */
#include "skills/patterns/hero_skill.h"

#include "battle/mode_controller.h"
#include "core/rules/fixed_point.h"
#include "core/rules/small_helpers.h"
#include "skills/framework/skill_extension.h"
#include "stage/enemies/base_enemy_manager.h"

namespace asteron {

// The pointer leads into the skill's own list, so it holds only while that list stays unchanged.
const S::SkillPassiveStruct* FirstAttackPassive(const BaseSkill* skill) {
    return skill != nullptr && !skill->attackTriggerPassiveList.empty() ? &skill->attackTriggerPassiveList.front()
                                                                        : nullptr;
}

void HeroSkill::Init() {
    BaseSkill::Init();
    AddEffectPools();
}

void HeroSkill::AddEffectPools() {
    for (const PoolKey& pool : poolKeyList) {
        attacker->AddEffectPool(pool.key, pool.count);
    }
}

bool HeroSkill::RollsOnAttack(std::string_view trigger) const {
    const S::SkillPassiveStruct* passive = FirstAttackPassive(this);
    // The roll comes last, so other triggers and skills without a passive do not spend one.
    return trigger == SkillTrigger::kAttack && passive != nullptr && ExtensionContainer::CheckRandom100(passive->per);
}

void HeroSkill::CastTeamBuffs(const std::vector<S::SkillBuffStruct>& buffs) {
    if (BaseEnemyManager::Current()) {
        CastBuff(buffs, nullptr);
    }
}

// True means that buffs were found and handed on; without an enemy side CastTeamBuffs still casts
// none.
bool HeroSkill::CastThirdSkillBuffs() {
    if (!attacker->skill3) {
        return false;
    }
    const std::vector<S::SkillPassiveStruct>& passives = attacker->skill3->skillStruct.stage_passives;
    if (passives.empty() || passives.front().buffs.empty()) {
        return false;
    }
    CastTeamBuffs(passives.front().buffs);
    return true;
}

Hit HeroSkill::RollPassiveHit(const Ref<BaseCharacterInfo>& target, const S::SkillPassiveStruct& passive,
                              float factor) {
    Hit hit = attacker->RollHit(target);
    const float percent = SkillExtension::RollValue(passive.value_min, passive.value_max);
    // The rolled value is a percentage: damage 200 with value 150 and factor 2 becomes 200 * 150 *
    // 2 * 0.01 = 600.
    hit.damage = CommonUtil::Multiply(hit.damage, percent * factor * 0.01f);
    return hit;
}

void HeroSkill::ClaimNextHit() const {
    ModeController::Current()->SetRecentAttacker(attacker->id);
}

void BurstPassive::TriggerCheck(std::string_view trigger) {
    if (RollsOnAttack(trigger)) {
        StartRoutine(CoBurst(attackTriggerPassiveList.front()));
    }
}

// Takes the passive by value, because the routine goes on after the call that started it. With a
// first wait of 0.1 and three hits, these land at about 0.1, 0.2 and 0.3 seconds.
Routine BurstPassive::CoBurst(S::SkillPassiveStruct passive) {
    co_await Seconds(FirstWait());
    const Ref<BaseCharacterInfo> firstTarget = ModeController::CurrentTarget();
    if (!firstTarget) {
        co_return;
    }
    const Vector2 point = BaseCharacterInfo::GetEnemyDamageFramePos(firstTarget);
    SpawnEffect(effectKey, point, effectDepth);
    for (int hit = 0; hit < hitCount; ++hit) {
        // The enemy may change or vanish between hits, so it is looked up again; without one the
        // hit is lost but its wait still passes. The point stays that of the first target.
        if (const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget()) {
            attacker->DealHit(target, RollPassiveHit(target, passive, FactorAgainst(*target)), point);
        }
        co_await Seconds(kHitTerm);
    }
}

}  // namespace asteron
