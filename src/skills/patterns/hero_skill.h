#pragma once

#include "battle/units/base_character_info.h"
#include "skills/framework/base_skill.h"
#include "skills/patterns/skill_effects.h"

namespace asteron {

/// The first passive of the skill that attacks trigger; null without one, and for no skill.
const S::SkillPassiveStruct* FirstAttackPassive(const BaseSkill* skill);

/// What the heroes' active skills and triggered passives have in common.
class HeroSkill : public BaseSkill {
public:
    /// Also makes a passive's pools; an active skill makes its own when it is first cast.
    void Init() override;
    void RemoveObjects() override { effects.DestroyAll(); }

protected:
    struct PoolKey {
        std::string key;
        int count = 5;
    };

    explicit HeroSkill(std::vector<PoolKey> poolKeyList = {}) : poolKeyList(std::move(poolKeyList)) {}

    void AddEffectPools();

    /// Whether the trigger is an attack and the first attack passive wins its roll.
    bool RollsOnAttack(std::string_view trigger) const;

    /// Casts buffs that aim at no single enemy; only in a scene that has an enemy side.
    void CastTeamBuffs(const std::vector<S::SkillBuffStruct>& buffs);

    /// Casts the buffs of the first passive in the unit's third slot; false when there are none.
    bool CastThirdSkillBuffs();

    /// One of the hero's hits, scaled by a value of the passive's range times `factor`.
    Hit RollPassiveHit(const Ref<BaseCharacterInfo>& target, const S::SkillPassiveStruct& passive, float factor = 1);

    /// Has the deal rank credit the hero with the next loss of the enemy; `DealHit` does so by itself.
    void ClaimNextHit() const;

    OwnedEffects effects;

private:
    std::vector<PoolKey> poolKeyList;
};

/// A passive that answers an attack with a quick series of extra hits around one pooled effect.
class BurstPassive : public HeroSkill {
public:
    void TriggerCheck(std::string_view trigger) override;

protected:
    static constexpr float kHitTerm = 0.1f;

    BurstPassive(const std::string& effectKey, float effectDepth, int hitCount)
        : HeroSkill({{effectKey}}), effectKey(effectKey), effectDepth(effectDepth), hitCount(hitCount) {}

    virtual float FirstWait() const { return kHitTerm; }
    virtual float FactorAgainst(const BaseCharacterInfo& /*enemy*/) const { return 1; }

private:
    Routine CoBurst(S::SkillPassiveStruct passive);

    std::string effectKey;
    float effectDepth;
    int hitCount;
};

}  // namespace asteron
