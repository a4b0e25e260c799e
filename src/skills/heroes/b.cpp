// B, the gunner: covering fire, and an eye for weak points.
#include "battle/mode_controller.h"
#include "engine/animation/animator.h"
#include "engine/layout/describe.h"
#include "skills/buffs/buff_kinds.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/hero_projectile.h"
#include "skills/patterns/skill_text.h"

namespace asteron {
namespace {

constexpr const char* kFirstGradeId = "1000";
constexpr const char* kSecondGradeId = "1001";
constexpr float kMuzzleReach = 1.5f;
constexpr float kAimSpread = 0.2f;

constexpr const char* kShotState = "B_skill_02";
constexpr float kReadySeconds = 0.3f;
constexpr float kShotTerm = 0.2f;
constexpr float kReplayShotTerm = 0.1f;
constexpr float kReplayRestSeconds = 0.6f;
// Long enough for a replay of ten shots outside fever: 0.3 to get ready, 10 * 0.1 for the shots
// and 0.6 of rest.
constexpr float kTurnSeconds = 1.9f;

constexpr Vector2 kAimMarkOffset{0, 1};

/// He holds each grade's gun differently.
float MuzzleHeight(const std::string& characterId) {
    return characterId == kFirstGradeId ? 2 : characterId == kSecondGradeId ? 3 : 2.2f;
}

}  // namespace

// A bullet that flies to a point fixed at launch and looks for its victim only on arrival.
class B1ProjectileInfo : public HeroProjectile {
    COMPONENT(B1ProjectileInfo, HeroProjectile);

    void Shot() override {
        // Shots fired during a skill cast do not raise the attack trigger.
        if (!baseCharacterInfo->IsCastingSkill()) {
            TriggerAttack();
        }
        Launch(LaunchPoint({kMuzzleReach, MuzzleHeight(baseCharacterInfo->id)}));
        (baseCharacterInfo->costumeId == "B_1" ? bulletObj : bulletObj2)->SetActive(true);
        // The effect is an optional field, so it is tested before use; only the first grade shows
        // it.
        if (muzzleEffectObj && baseCharacterInfo->id == kFirstGradeId) {
            ShowDetached(muzzleEffectObj);
        }
        // Started after `Launch`, because the routine takes the node's position as the start of
        // its flight.
        StartRoutine(CoShot());
    }

    Routine CoShot() {
        const Vector3 from = node->Position();
        const Vector3 point = AimPoint(from.y - kAimSpread, from.y + kAimSpread);
        co_await FlyTo(point, speed);

        // Asked on arrival, since the enemy may have gone or changed during the flight. Whether
        // the hit is rolled as a skill hit or a normal one is likewise decided now and not at
        // launch.
        if (const Ref<BaseCharacterInfo> target = Target()) {
            const Hit hit = IsBaseSkillCasting() ? RollSkillHit(target) : baseCharacterInfo->RollHit(target);
            baseCharacterInfo->DealHit(target, hit, point.Flat());
            hitEffectObj->SetPosition({point.Flat(), kEffectDepth});
            ShowDetached(hitEffectObj);
            HideBullets();
        } else {
            // With nobody to hit, the bullet stays visible and flies on in the same direction:
            // from (0, 2) through (3, 6) that is (0.6, 0.8) for each unit of `kMissDistance`.
            co_await FlyTo(point.Flat() + (point - from).Flat().Normalized() * kMissDistance, speed);
        }
        End();
    }

    void HideBullets() {
        bulletObj->SetActive(false);
        bulletObj2->SetActive(false);
    }

    // The effects were moved to where they were shown, so they go back to their places under the
    // node. Both bullets are hidden because the next shot switches on just the one for its
    // costume.
    void ResetForRecycle() override {
        if (muzzleEffectObj) {
            muzzleEffectObj->SetActive(false);
            muzzleEffectObj->SetLocalPosition({});
        }
        hitEffectObj->SetActive(false);
        hitEffectObj->SetLocalPosition({0, 0, kEffectDepth});
        HideBullets();
    }

    Ref<Node> bulletObj;
    Ref<Node> muzzleEffectObj;
    Ref<Node> hitEffectObj;
    Ref<Node> bulletObj2;
};

DESCRIBE(B1ProjectileInfo) {
    FIELDS(bulletObj, hitEffectObj, bulletObj2);
    OPTIONAL_FIELDS(muzzleEffectObj);
}

/// The skill's buffs, and then a barrage whose pace fever does not change.
class SupportingFire : public ActiveSkill {
    // Gets ready, casts the buffs, and then fires until `skillTime` is used up. The wait before
    // the first shot is halved by fever, but the shots are timed by fixed steps alone.
    Routine CoSkill(float skillTime) override {
        Play(kSkillState);
        const Ref<Animator> attackFigure = attacker->GetAttackSpineAnimator();
        // A unit without a separate attack figure recoils with its own animator.
        const Ref<Animator> gun = attackFigure ? attackFigure : attacker->animator;
        co_await CoDelay(kReadySeconds, true);
        CastTeamBuffs(skillStruct.stage_buffs);

        float gathered = 0;
        // What a wait overshoots is carried over, so the pace does not drift: with steps of 0.03 a
        // shot waits 7 steps, 0.21, and leaves 0.01 for the next. The first shot goes off at once,
        // and time is checked only between shots, so a `skillTime` of 0.9 gives five, at about 0,
        // 0.2, 0.4, 0.6 and 0.8.
        for (float elapsed = 0; elapsed < skillTime; gathered -= kShotTerm) {
            Recoil(gun);
            attacker->ShootProjectile();
            while (gathered < kShotTerm) {
                co_await NextFixedStep();
                gathered += Time::kFixedDelta;
                elapsed += Time::kFixedDelta;
            }
        }
    }

    /// Broken off, he holds his firing pose; whoever stopped the barrage decides what comes next.
    bool IdlesWhenStopped() const override { return false; }

    static void Recoil(const Ref<Animator>& gun) {
        // The figure can be missing or switched off; the shot is then fired without the recoil.
        if (gun && gun->node->IsActive()) {
            gun->Play(kShotState);
        }
    }

    // Takes the turn by value, so that the routine owns it across its waits.
    Routine CoReplay(PvPTurn turn) override {
        turn.MarkActor();
        Play(kSkillState);
        turn.MarkTarget();
        co_await CoDelay(kReadySeconds, true);

        // No opponent is passed, so entries for a single `Enemy` are skipped; those for a whole
        // side still work.
        CastPvPBuff(skillStruct.pvp_buffs, nullptr);
        // Ends because each `ShootHit` uses up one record.
        while (turn.HasHits()) {
            Recoil(attacker->GetAttackSpineAnimator());
            turn.ShootHit();
            co_await CoDelay(kReplayShotTerm, true);
        }
        // Applies the heals and splash hits before the rest, so the health bars are final during
        // the pause. `End` settles again, with nothing left to apply.
        turn.Settle();
        co_await CoDelay(kReplayRestSeconds, true);
        turn.End();
    }

    float GetPvPSkillTime() override { return kTurnSeconds; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillBuffStruct buff = SkillText::Buff(sStruct.stage_buffs, "BuffCritChanceIncSupportingFire");
        return SkillText::Describe(skillData, SkillText::Attack(sStruct), sStruct.act_time, SkillText::Percent(buff));
    }
};

REGISTER_SKILL(SupportingFire);

/// The aim mark on an enemy that takes more from critical hits.
class BuffGetCritDamageIncWeakPoint : public BuffKind {
    COMPONENT(BuffGetCritDamageIncWeakPoint, BuffKind);

    void Show() override {
        // For an enemy the mark is placed at its damage frame; for any other target the point is
        // zero, which puts it at (0, 1).
        const Vector2 point = target->IsEnemy() ? BaseCharacterInfo::GetEnemyDamageFramePos(target) : Vector2{};
        effects.Create("WeakPointAim", nullptr, {point + kAimMarkOffset, kEffectDepth});
    }
};

DESCRIBE(BuffGetCritDamageIncWeakPoint) {}

// Passive that may mark the current enemy when its unit attacks.
class BWeakPoint : public HeroSkill {
    void TriggerCheck(std::string_view trigger) override {
        // The roll comes first, so it is made even when there is no enemy to mark.
        if (RollsOnAttack(trigger) && ModeController::CurrentTarget()) {
            CastBuff(attackTriggerPassiveList.front().buffs, ModeController::CurrentTarget());
        }
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillPassiveStruct passive = SkillText::Passive(sStruct, "BWeakPoint");
        const S::SkillBuffStruct mark = SkillText::Buff(passive.buffs, "BuffGetCritDamageIncWeakPoint");
        // Without buffs there is no duration or percentage to tell, so the text stays empty.
        return SkillText::LacksBuffs(passive)
                   ? ""
                   : SkillText::Describe(skillData, passive.per, mark.act_time, SkillText::Percent(mark));
    }
};

REGISTER_SKILL(BWeakPoint);

}  // namespace asteron
