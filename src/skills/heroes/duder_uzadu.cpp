// DuderUzadu steps up to the enemy and punches with a beam of light.
#include "battle/mode_controller.h"
#include "battle/units/colleague_info.h"
#include "battle/units/pvp_unit.h"
#include "core/rules/fixed_point.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/hero_projectile.h"
#include "skills/patterns/skill_text.h"

namespace asteron {
namespace {

// Fires a beam that deals its damage within the call to Shot() and only then plays its stretching
// and fading. One overload aims and rolls a hit for the stage; the other takes ready damage for
// PvP and mirrors the node for the far side. Both share the bursts, the stretch and the reset. The
// active skill moves the hero to a strike spot before his first attack, and the passive sets the
// effect, hits and first wait of a burst.
constexpr Vector2 kMuzzle{1.24f, 1.94f};
constexpr float kMinHitY = -2;
constexpr float kMaxHitY = -1;
/// In a story and in the tower, where he fights without a full team.
constexpr float kSoloSkillFactor = 6;
constexpr float kSecondsAfterHit = 2;
constexpr float kPvPBurstX = 1.28f;
constexpr Vector2 kSkillBurstScale{1, 1.2f};

constexpr Vector2 kBeamRestScale{2.36f, 1};
constexpr Vector2 kBeamScale{5, 5};
constexpr Vector2 kSkillBeamScale{5, 12};
constexpr float kStretchSeconds = 0.1f;
constexpr float kBeamFadeSeconds = 0.2f;

constexpr float kReplayHoldSeconds = 0.6f;

constexpr float kMarbleDepth = -3;
constexpr int kMarbleHits = 3;
constexpr float kMarbleWaitWhileCasting = 0.4f;

}  // namespace

/// A beam that strikes at once; the only projectile that also has a PvP shot.
class DuderUzaduProjectileInfo : public HeroProjectile {
    COMPONENT(DuderUzaduProjectileInfo, HeroProjectile);

    void Shot() override {
        ResetForRecycle();
        Launch(baseCharacterInfo->node->Position() + kMuzzle);
        const Vector3 point = AimPoint(kMinHitY, kMaxHitY);
        // Asked for once and kept, so that the strike and the length of the linger go by the same
        // answer.
        const Ref<BaseCharacterInfo> target = Target();
        if (target) {
            Strike(target, point);
        }
        // End() is given the longer delay after a hit. The beam needs 0.1 s to stretch and 0.2 s
        // to fade, so its 0.3 s fit well within those 2 s.
        End(target ? kSecondsAfterHit : kLingerSeconds);
        Stretch();
    }

    void Strike(const Ref<BaseCharacterInfo>& target, Vector3 point) {
        // Damage and bursts go by IsBaseSkillCasting(), while Stretch() sizes the beam by the
        // character's IsCastingSkill().
        const bool isSkillHit = IsBaseSkillCasting();
        Hit hit = isSkillHit ? RollSkillHit(target) : baseCharacterInfo->RollHit(target);
        if (isSkillHit && (ModeController::Is(BattleMode::Story) || ModeController::Is(BattleMode::RushTower))) {
            // Has to happen before DealHit(), which receives the finished hit. A rolled damage of
            // 500 becomes 3000 in these two modes, while normal hits keep their roll.
            hit.damage = CommonUtil::Multiply(hit.damage, kSoloSkillFactor);
        }
        baseCharacterInfo->DealHit(target, hit, point.Flat());
        // Takes x from the aim but y from the beam, so that the burst sits on the beam even when
        // the aimed height differs.
        frontHitParticleObj->SetPosition({point.x, lightTr->Position().y, kEffectDepth});
        ShowBursts(isSkillHit);
    }

    void Shot(const S::DamageStruct& damageStruct) override {
        ResetForRecycle();
        // The opposing side is mirrored by a negative x scale, and the muzzle has to be mirrored
        // with it: 1.24 becomes -1.24, while the height stays 1.94.
        const Vector2 facing{baseCharacterInfo->pvpTeam == E::PvPTeam::Player ? 1.0f : -1.0f, 1};
        node->SetScale(facing);
        Launch(LaunchPoint(kMuzzle * facing));

        baseSkill->CastPvPBuff(baseSkill->skillStruct.pvp_buffs, targetPvPChaInfo);
        // The damage arrives already worked out, so nothing is rolled or multiplied here. The
        // buffs go out first.
        targetPvPChaInfo->GetDamage(damageStruct.damage);
        // Local coordinates, unlike in Strike(): there is no aim point here, just a fixed distance
        // ahead.
        frontHitParticleObj->SetLocalPosition({kPvPBurstX, lightTr->LocalPosition().y, kEffectDepth});
        ShowBursts(true);
        End(kSecondsAfterHit);
        Stretch();
    }

    void ShowBursts(bool isSkillHit) {
        // The scale is written for normal hits too, because ResetForRecycle() leaves it alone and
        // the last shot may have been a skill hit.
        frontHitParticleObj->SetScale(isSkillHit ? kSkillBurstScale : Vector2{1, 1});
        frontHitParticleObj->SetActive(true);
        skillHitParticleObj->SetActive(isSkillHit);
    }

    void Stretch() {
        // The fade starts only once the stretch is complete. It leaves the beam transparent, and
        // the next reset makes it visible again.
        Tween::Scale(lightTr, baseCharacterInfo->IsCastingSkill() ? kSkillBeamScale : kBeamScale, kStretchSeconds)
            .OnComplete([this] { Tween::Fade(lightSpriteRenderer, 0, kBeamFadeSeconds); });
    }

    void ResetForRecycle() override {
        lightSpriteRenderer->SetColor(kWhite);
        lightTr->SetScale(kBeamRestScale);
        frontHitParticleObj->SetActive(false);
        skillHitParticleObj->SetActive(false);
    }

    Ref<Node> lightTr;
    Ref<SpriteRenderer> lightSpriteRenderer;
    Ref<Node> frontHitParticleObj;
    Ref<Node> skillHitParticleObj;
};

DESCRIBE(DuderUzaduProjectileInfo) {
    FIELDS(lightTr, lightSpriteRenderer, frontHitParticleObj, skillHitParticleObj);
}

/// He takes his stand at the strike spot, and stays there until his next normal attack brings him home.
class LightPunch : public EmpoweredAttackSkill {
    // Sets the position outright, with no walk. RestoreHero() resets only the animation name, so
    // ending the skill does not move him back.
    void BeforeFirstAttack() override { attacker->node->SetPosition(ColleagueInfo::RandomStrikeSpot()); }

    void RestoreHero() override { attacker->attackAnimName = "Attack1"; }

    // The turn is moved into the shared routine, so it must not be used here afterwards.
    Routine CoReplay(PvPTurn turn) override { return CoReplayStrike(std::move(turn), "Attack", kReplayHoldSeconds); }
    bool IgnoresPvPDefence() const override { return true; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::Describe(skillData, SkillText::Attack(sStruct));
    }
};

REGISTER_SKILL(LightPunch);

class LightMarble : public BurstPassive {
public:
    LightMarble() : BurstPassive("LightMarbleEffect", kMarbleDepth, kMarbleHits) {}

private:
    // The first marble waits 0.4 s if he is casting as it starts; otherwise the inherited kHitTerm
    // applies.
    float FirstWait() const override { return attacker->IsCastingSkill() ? kMarbleWaitWhileCasting : kHitTerm; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::ChanceAndRange(skillData, SkillText::Passive(sStruct, "LightMarble"));
    }
};

REGISTER_SKILL(LightMarble);

}  // namespace asteron
