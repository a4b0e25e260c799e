// Matt Dion breaks shields.
#include <algorithm>

#include "battle/mode_controller.h"
#include "battle/presentation/camera_manager.h"
#include "core/rules/fixed_point.h"
#include "core/rules/small_helpers.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "skills/framework/skill_extension.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/skill_text.h"
#include "stage/enemies/base_enemy_manager.h"

namespace asteron {
namespace {

// Breaks enemy shields in two ways: an active smash that removes a rolled percentage, and a
// passive that chips at the shield with each attack. The smash winds up, dashes to a spot, hits
// and returns; stage and replay share the dash but not the damage. In a stage the hit acts on the
// current target directly, while in PvP the damage is computed separately from the target's
// maximum health. Both stage hits claim the next hit before they remove any shield.
constexpr const char* kHitPool = "KetchupSmashHitEffect";
constexpr Vector2 kSmashSpot{0, -3};
constexpr Vector2 kHitEffectOffset{0, 0.5f};
constexpr float kDashSeconds = 0.02f;
constexpr float kWindUpSeconds = 1;
constexpr float kReturnSeconds = 0.1f;
constexpr float kHoldSeconds = 0.8f;

constexpr const char* kHandEffect = "DecShieldHandEffect";
constexpr Vector3 kRightHand{-0.19f, 2, -1};
constexpr Vector3 kLeftHand{0.57f, 2.09f, 1};
constexpr Vector3 kAttackHand{1.179f, 3.036f, -1};

}  // namespace

/// Smashes a share of the enemy's shield; in PvP, of the target's health, whatever his own attack.
class KetchupSmash : public ReturningSkill {
public:
    KetchupSmash() : ReturningSkill({{kHitPool}}) {}

private:
    // 0.02 + 1 + 0.1 = 1.12 seconds. The hold after the hit isn't part of it; GetPvPSkillTime adds
    // that itself.
    std::optional<float> FixedTime() const override { return kDashSeconds + kWindUpSeconds + kReturnSeconds; }

    Routine CoSkill(float) override {
        co_await NextFrame();
        co_await CoDash({kSmashSpot, baseCharacterPos.z});
        // Runs only once the dash has been awaited, so the hit falls when he arrives and not
        // during the wind-up.
        HitKetchupSmash();
        // The delay keeps him at the enemy for 0.8 seconds before the quick way back.
        co_await Tween::Move(attacker->node, baseCharacterPos, kReturnSeconds).SetDelay(kHoldSeconds);
    }

    Routine CoDash(Vector3 spot) {
        Play(kSkillState);
        // The wind-up is the delay of this tween: the skill pose plays on the spot for a second,
        // then he crosses the distance in 0.02 seconds.
        co_await Tween::Move(attacker->node, spot, kDashSeconds).SetDelay(kWindUpSeconds);
    }

    void HitKetchupSmash() {
        // Without a target there is no hit, effect or shake, but the caller still brings him home.
        const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget();
        if (!target) {
            return;
        }
        const Vector2 point = BaseCharacterInfo::GetEnemyDamageFramePos(target);
        // A skill without this action removes no shield, yet the effect and the camera shake below
        // still play.
        if (const auto* action = SkillExtension::FindAction(skillStruct.stage_skill_actions, "remove_shield")) {
            // Has to stay ahead of RemoveShieldPer, because the claim is meant for the hit that
            // follows it.
            ClaimNextHit();
            target->RemoveShieldPer(SkillExtension::RollWholePercent(*action), point);
        }
        SpawnEffect(kHitPool, point + kHitEffectOffset);
        if (CameraManager::instance) {
            CameraManager::instance->HardShake();
        }
    }

    // Reuses the stage dash with a spot that depends on the turn's flow. The hit lands after the
    // dash and before the turn is settled; the turn ends only when the last move is over.
    Routine CoReplay(PvPTurn turn) override {
        turn.MarkActor();
        co_await CoDelay(kReplayLeadIn, true);

        turn.MarkTarget();
        const Vector3 spot = GetMovePos(turn.flow, kReplayReach);
        co_await CoDash(spot);
        turn.LandHit();
        turn.Settle();
        co_await Tween::Move(attacker->node, spot.Flat(), kReturnSeconds).SetDelay(kHoldSeconds);
        turn.End();
    }

    std::vector<S::DamageStruct> GetPvPDamageStruct(const S::PvPCharacterStruct& caster,
                                                    const S::PvPCharacterStruct& target,
                                                    BigInteger& totalDamage) override {
        // Without this action the turn deals nothing: the total is set to zero and the list stays
        // empty.
        const S::SkillActionStruct* action = SkillExtension::FindAction(skillStruct.pvp_skill_actions, "remove_hp");
        if (action == nullptr) {
            totalDamage = 0;
            return {};
        }
        BigInteger damage;
        // A single Immune buff on the target is enough to skip the roll. The result still holds
        // one entry then, with the damage left at its initial value.
        if (std::ranges::count(target.buffList, E::BuffType::Immune, &S::SkillBuffStruct::type) == 0) {
            // The roll is a whole percentage, and 0.01 makes it a fraction: a roll of 15 against
            // 2000 maximum health gives about 300. The caster adds only the attribute, not attack
            // power.
            damage = CommonUtil::Multiply(target.maxHp,
                                          static_cast<float>(SkillExtension::RollWholePercent(*action)) * 0.01f);
        }
        totalDamage += damage;
        return {{damage, false, caster.attribute}};
    }

    // 1.12 + 0.8 = 1.92 seconds, plus the lead-in. The dereference relies on FixedTime returning a
    // value in every case.
    float GetPvPSkillTime() override { return *FixedTime() + kHoldSeconds + kReplayLeadIn; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillActionStruct action = SkillText::Action(sStruct, "remove_shield");
        // The suffix, Korean for "random", appears only when the two bounds differ.
        return SkillText::Describe(skillData, SkillText::Range(action.value_min, action.value_max),
                                   ExtensionContainer::IsEquals(action.value_min, action.value_max) ? "" : "(랜덤)");
    }
};

REGISTER_SKILL(KetchupSmash);

/// His hands glow, and every attack chips the enemy's shield.
class MattDionDecShield : public HeroSkill {
    void Init() override {
        HeroSkill::Init();
        // Two glows hang on the idle body and one on the attack sprite, each with its own offset,
        // so each follows the node that carries it.
        effects.Create(kHandEffect, attacker->idleSpineParentObj, kRightHand);
        effects.Create(kHandEffect, attacker->idleSpineParentObj, kLeftHand);
        effects.Create(kHandEffect, attacker->spriteRenderer->node, kAttackHand);
    }

    void TriggerCheck(std::string_view trigger) override {
        const S::SkillPassiveStruct* passive = FirstAttackPassive(this);
        const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget();
        const Ref<BaseEnemyManager> enemySide = BaseEnemyManager::Current();
        // The null checks must come before the shield query, which uses enemySide. With no shield
        // left on the enemy side he returns before ClaimNextHit, so no claim is made for a removal
        // that would do nothing.
        if (trigger != SkillTrigger::kAttack || passive == nullptr || !target || !enemySide ||
            enemySide->EnemyTotalCurShield() <= 0) {
            return;
        }
        // Rolled anew for each attack between the passive's two bounds, then turned into a whole
        // number for RemoveShieldPer.
        const int percent = ExtensionContainer::ToInt(Random::Range(passive->value_min, passive->value_max));
        ClaimNextHit();
        target->RemoveShieldPer(percent, BaseCharacterInfo::GetEnemyDamageFramePos(target));
    }

    void FinishSkillTime() override { RemoveObjects(); }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillPassiveStruct passive = SkillText::Passive(sStruct, "MattDionDecShield");
        return SkillText::Describe(skillData, SkillText::Range(passive.value_min, passive.value_max));
    }
};

REGISTER_SKILL(MattDionDecShield);

}  // namespace asteron
