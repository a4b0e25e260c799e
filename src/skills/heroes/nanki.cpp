// Nanki fights with a cursed mirror, and grows stronger on the souls of the fallen.
#include "battle/effects/effect_tweeners.h"
#include "battle/mode_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/buffs/buff_kinds.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/hero_projectile.h"
#include "skills/patterns/skill_text.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

// Fires a shot that flies through the enemy, or during the skill a sweep that strikes from where
// it stands. The projectile picks one of the two when it is fired, and both end in the same drift
// and fade. The skill itself mostly swaps the attack animation and lets the normal attacks carry
// on, while the projectile casts the skill's buffs on the target. A passive answers enemy deaths
// with a stacking buff and a soul that flies to her.
constexpr Vector2 kMuzzle{1.5f, 4};
// No width but full height, so both pictures open sideways by a tween of the x scale.
constexpr Vector2 kClosedScale{0, 1};
constexpr float kLaunchTilt = 10;
constexpr float kOpenSeconds = 0.2f;
constexpr float kLevelSeconds = 0.1f;
constexpr float kPassDistance = 6;

constexpr Vector2 kSweepMuzzle{0, 1.5f};
constexpr Color kSweepColor = Color::Bytes(220, 0, 0);
constexpr Color kWinterSweepColor = Color::Bytes(209, 0, 251);
constexpr float kSweepOpenSeconds = 0.1f;
constexpr float kSweepStretch = 1.5f;
constexpr float kSweepStretchSeconds = 0.2f;
constexpr float kSweepDistance = 10;

constexpr float kReplayHoldSeconds = 1;

constexpr const char* kSoulPool = "Soul";
constexpr Vector3 kSoulStart{4, -1, 0};
constexpr Vector3 kAuraPosition{0.2f, 3.5f, 1};

}  // namespace

/// A shot that passes through the enemy; while her skill runs, a sweep that strikes without travelling first.
class NankiProjectileInfo : public HeroProjectile {
    COMPONENT(NankiProjectileInfo, HeroProjectile);

    void Shot() override {
        // Read once, so the muzzle and the routine agree on the kind of shot.
        const bool isSkillShot = baseCharacterInfo->IsCastingSkill();
        Launch(LaunchPoint(isSkillShot ? kSweepMuzzle : kMuzzle));
        StartRoutine(isSkillShot ? CoSkillShot() : CoShot());
    }

    Routine CoShot() {
        const Vector3 point = AimPoint();
        spriteParentTr->SetRotation(kLaunchTilt);
        // Neither the opening nor the levelling is awaited: the shot leaves at once, turns from 10
        // degrees to 0 in its first 0.1 seconds and is fully open after 0.2.
        Open(spriteParentTr, kOpenSeconds);
        Tween::Rotate(spriteParentTr, 0, kLevelSeconds);
        co_await FlyTo(point, speed);

        if (const Ref<BaseCharacterInfo> target = Target()) {
            DealNormalHit(target, point);
            ShowDetached(hitEffectObj);
        }
        // Runs with or without a target, so a shot that hits nobody also drifts on and ends.
        FadeAway(spriteRenderer, kPassDistance, speed);
    }

    Routine CoSkillShot() {
        skillSpriteRenderer->SetColor(baseCharacterInfo->costumeId == "Nanki_4" ? kWinterSweepColor : kSweepColor);
        // Aimed before the opening, so the strike lands where the enemy was when the sweep began.
        const Vector3 point = AimPoint();
        // Awaited, unlike in CoShot: the strike waits for the full width, 0.1 seconds after
        // launch, and the stretch below starts from a scale of 1.
        co_await Open(skillSpriteParentTr, kSweepOpenSeconds);

        if (const Ref<BaseCharacterInfo> target = Target()) {
            // The curse first, so that this hit already profits from it.
            if (baseSkill) {
                // Without a skill behind the projectile the hit still lands, just without the
                // curse.
                baseSkill->CastBuff(baseSkill->skillStruct.stage_buffs, target);
            }
            baseCharacterInfo->DealHit(target, RollSkillHit(target), point.Flat());
            // The sweep hasn't travelled, so its node is still at the muzzle and the effect has to
            // be placed on the enemy by hand. The normal shot needs no such step, as it has flown
            // to the point itself.
            skillHitEffectObj->SetPosition({point.Flat(), kEffectDepth});
            ShowDetached(skillHitEffectObj);
        }
        Tween::ScaleX(skillSpriteParentTr, kSweepStretch, kSweepStretchSeconds);
        FadeAway(skillSpriteRenderer, kSweepDistance, skillSpeed);
    }

    // Closes the picture before activating it, so it can't flash up at full width. The caller
    // decides whether to await the returned tween.
    static Tween Open(const Ref<Node>& holder, float seconds) {
        holder->SetScale(kClosedScale);
        holder->SetActive(true);
        return Tween::ScaleX(holder, 1, seconds);
    }

    void FadeAway(const Ref<SpriteRenderer>& picture, float distance, float unitsPerSecond) {
        // Flight and fade start together and neither is awaited. The drift goes towards positive x
        // whatever the aim was; at the default skillSpeed of 30 the sweep covers its 10 units in
        // about a third of a second.
        FlyTo(node->Position().Flat() + Vector2{distance, 0}, unitsPerSecond);
        Tween::Fade(picture, 0, kFadeSeconds);
        End();
    }

    void ResetForRecycle() override {
        // Both pictures are reset whichever was used, because a recycled projectile may fire the
        // other kind next. They are active but have no width, so neither shows until Open widens
        // it.
        for (const Ref<Node>& holder : {spriteParentTr, skillSpriteParentTr}) {
            holder->SetActive(true);
            holder->SetScale(kClosedScale);
        }
        for (const Ref<Node>& burst : {hitEffectObj, skillHitEffectObj}) {
            burst->SetActive(false);
            burst->SetLocalPosition({0, 0, kEffectDepth});
        }
        // Undoes the fade to zero alpha and, on the sweep, its tint.
        spriteRenderer->SetColor(kWhite);
        skillSpriteRenderer->SetColor(kWhite);
        spriteParentTr->SetRotation(kLaunchTilt);
    }

    Ref<Node> spriteParentTr;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Node> hitEffectObj;
    Ref<Node> skillSpriteParentTr;
    Ref<SpriteRenderer> skillSpriteRenderer;
    Ref<Node> skillHitEffectObj;
    float skillSpeed = 30;
};

DESCRIBE(NankiProjectileInfo) {
    FIELDS(spriteParentTr, spriteRenderer, hitEffectObj, skillSpriteParentTr, skillSpriteRenderer, skillHitEffectObj);
    PROPERTIES(skillSpeed);
}

/// Her attacks go on in their rhythm, as skill attacks. Only in a story does the skill drive them itself.
class BlackMirror : public EmpoweredAttackSkill {
    void StartSkillTime(float time) override {
        // Outside a story the call goes straight to BaseSkill and passes over ActiveSkill's own
        // start, so the attack rhythm isn't taken over. FinishSkillTime makes the same choice, so
        // the mode must not change while the skill runs.
        if (ModeController::Is(BattleMode::Story)) {
            ActiveSkill::StartSkillTime(time);
        } else {
            attacker->attackAnimName = kSkillState;
            BaseSkill::StartSkillTime(time);
        }
    }

    void FinishSkillTime() override {
        // Put back in both modes; in a story the name was never changed here, so this has no
        // effect unless something else set it.
        attacker->attackAnimName = "Attack";
        if (ModeController::Is(BattleMode::Story)) {
            ActiveSkill::FinishSkillTime();
        } else {
            BaseSkill::FinishSkillTime();
        }
    }

    void Stop() override {
        // A skill that is broken off may not pass through FinishSkillTime, and her normal attacks
        // would then keep the skill animation.
        attacker->attackAnimName = "Attack";
        ActiveSkill::Stop();
    }

    // Hands the turn over by move, so it belongs to the strike routine from here on.
    Routine CoReplay(PvPTurn turn) override { return CoReplayStrike(std::move(turn), kSkillState, kReplayHoldSeconds); }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillBuffStruct curse = SkillText::Buff(sStruct.stage_buffs, "BuffGetDamageIncBlackMirror");
        return SkillText::Describe(skillData, SkillText::Attack(sStruct), sStruct.act_time, curse.act_time,
                                   SkillText::Percent(curse));
    }
};

REGISTER_SKILL(BlackMirror);

class BuffDamageIncDrainSoul : public BuffKind {
    COMPONENT(BuffDamageIncDrainSoul, BuffKind);

    void Show() override {
        // The idle body, the attack body and the sprite hang on separate nodes, so each gets an
        // aura of its own.
        for (const Ref<Node>& body :
             {attacker->idleSpineParentObj, attacker->attackSpineParentObj, attacker->spriteRenderer->node}) {
            effects.Create("DrainSoulAuraEffect", body, kAuraPosition);
        }
        buffUIInfo = CreateBuffIcon(target);
        RefreshBuffUI();
    }

    void RefreshBuffUI() override { DrawIcon(kGreen, "icon_char_skill_0902"); }
};

DESCRIBE(BuffDamageIncDrainSoul) {}

class NankiDrainSoul : public HeroSkill {
public:
    NankiDrainSoul() : HeroSkill({{kSoulPool}}) {}

private:
    void TriggerCheck(std::string_view trigger) override {
        // The trigger is tested first, so buffs are cast only when an enemy dies, and the soul
        // appears only if that cast reports success.
        if (trigger == SkillTrigger::kEnemyDead && CastThirdSkillBuffs()) {
            const Ref<Node> soul = ObjectPoolContainer::Instance()->Pop(kSoulPool);
            // A fixed starting point, independent of where the enemy fell.
            soul->SetPosition(kSoulStart);
            // The pooled object must carry a SoulTweener, as the result is used unchecked. The
            // target is set before Shot starts the flight.
            soul->GetComponent<SoulTweener>()->SetTweenTarget(attacker->node).Shot();
        }
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::StackingBuff(skillData, SkillText::Passive(sStruct, "NankiDrainSoul"),
                                       "BuffDamageIncDrainSoul");
    }
};

REGISTER_SKILL(NankiDrainSoul);

}  // namespace asteron
