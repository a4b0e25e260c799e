// RiZuru, the main hero: a storm of punches, and after-images that strike with him.
#include "base/random.h"
#include "battle/fever/fever_manager.h"
#include "battle/mode_controller.h"
#include "battle/units/player_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/skill_text.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr float kWindUpSeconds = 0.35f;
constexpr float kPunchTerm = 0.04f;
constexpr float kThrashTurnSeconds = 1.7f;

constexpr const char* kAfterImagePool = "AfterImageAttackCharacterEffect";
constexpr int kAfterImageHits = 5;
constexpr float kAfterImageTerm = 0.1f;
constexpr float kAfterImageFadeSeconds = 0.1f;

}  // namespace

/// Every punch is a full skill hit that also triggers the hero's passives.
class ThrashPunch : public ActiveSkill {
    Routine CoSkill(float skillTime) override {
        Play("ThrashPunch");
        co_await Fixed::WaitForSeconds(kWindUpSeconds);

        float gathered = 0;
        for (float elapsed = 0; elapsed < skillTime;) {
            while (gathered < kPunchTerm) {
                co_await NextFixedStep();
                gathered += Time::kFixedDelta;
                elapsed += Time::kFixedDelta;
            }
            gathered -= kPunchTerm;
            Punch();
        }
    }

    void Punch() {
        if (const std::optional<Vector2> point = SkillHit(0, E::Direction::Right)) {
            SpawnEffect("BlueHit", *point);
            attacker->SkillTriggerCheck(SkillTrigger::kAttack);
        }
    }

    /// Running out hands him straight to his next attacks, which take their own pose; only a break-off stands him idle.
    bool IdlesWhenFinished() const override { return false; }

    /// A hero without a fever attack goes back to its normal ones even during fever.
    void ResumeAttack() override {
        const Ref<Battle::PlayerInfo> mainHero = attacker.As<Battle::PlayerInfo>();
        if (mainHero && mainHero->feverPunch && FeverManager::instance && FeverManager::instance->isFeverTime) {
            attacker->StartFeverAttack();
        } else {
            attacker->StartAttack();
        }
    }

    Routine CoReplay(PvPTurn turn) override {
        co_await NextFrame();
        turn.Settle();
    }

    float GetPvPSkillTime() override { return kThrashTurnSeconds; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::Describe(skillData, SkillText::Attack(sStruct), sStruct.act_time);
    }
};

REGISTER_SKILL(ThrashPunch);

/// A copy of the hero that fades as soon as it is shown.
class AfterImageAttackCharacterEffect : public Component {
    COMPONENT(AfterImageAttackCharacterEffect, Component);

public:
    void SetSprite() { spriteRenderer->SetSprite(Random::Pick(spriteList)); }

private:
    void OnEnable() override {
        Tween::KillAll(spriteRenderer);
        spriteRenderer->SetAlpha(1);
        Tween::Fade(spriteRenderer, 0, kAfterImageFadeSeconds);
    }

    std::vector<Sprite> spriteList;
    Ref<SpriteRenderer> spriteRenderer;
};

DESCRIBE(AfterImageAttackCharacterEffect) {
    FIELDS(spriteRenderer);
    PROPERTIES(spriteList);
}

/// An attack may set off a series of extra hits; several series can run side by side.
class AfterImageAttack : public HeroSkill {
public:
    AfterImageAttack() : HeroSkill({{kAfterImagePool}}) {}

private:
    void TriggerCheck(std::string_view trigger) override {
        if (RollsOnAttack(trigger)) {
            StartRoutine(CoAfterImageAttack(attackTriggerPassiveList.front()));
        }
    }

    Routine CoAfterImageAttack(S::SkillPassiveStruct passive) {
        const Ref<ObjectPoolContainer> pools = ObjectPoolContainer::Instance();
        for (int count = 0; count < kAfterImageHits; ++count) {
            co_await Seconds(kAfterImageTerm);
            pools->Spawn(kAfterImagePool, attacker->node->Position())
                ->GetComponent<AfterImageAttackCharacterEffect>()
                ->SetSprite();

            if (const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget()) {
                const Vector2 point = BaseCharacterInfo::GetEnemyDamageFramePos(target);
                attacker->DealHit(target, RollPassiveHit(target, passive), point, E::Direction::Right);
                SpawnEffect(attacker->normalAttackEffectPoolKey, point);
            }
        }
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::ChanceAndRange(skillData, SkillText::Passive(sStruct, "AfterImageAttack"));
    }
};

REGISTER_SKILL(AfterImageAttack);

}  // namespace asteron
