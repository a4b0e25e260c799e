// Kirilo paints: brush strokes that may come back, and a shield for the team.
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

// Flies a brush stroke at the enemy and casts a shield that can cover the whole team. A stroke
// strikes on arrival, then repeats trips of out, back and strike for as long as the third skill's
// roll succeeds. The shield skill casts buffs from its skill data, and the shield buff draws the
// floating picture. Both halves meet in the strike, which asks whether the shooter currently holds
// the shield buff. Strokes are pooled, so whatever a flight changes on its nodes has to be undone
// before the next shot.
constexpr Vector2 kMuzzle{1.8f, 3};
constexpr float kStrokeSpeed = 40;
// Full width but no height, so opening a stroke needs only a tween of the y scale to 1.
constexpr Vector2 kClosedScale{1, 0};
constexpr float kOpenSeconds = 0.15f;
constexpr float kTripDistance = 7;
constexpr float kSecondsAfterShot = 0.5f;

constexpr float kShieldScale = 0.85f;
constexpr float kShieldAlpha = 0.6f;
constexpr float kShieldFadeSeconds = 1.5f;
constexpr float kShieldReach = 1;
constexpr float kShieldStartHeight = 8;
constexpr float kShieldDropSeconds = 0.5f;
constexpr float kShieldLow = 2;
constexpr float kShieldHigh = 3.2f;
constexpr float kPvPShieldHigh = 4;
constexpr float kShieldFloatSeconds = 2.8f;

constexpr float kPoseSeconds = 2;
constexpr float kReplayPoseSeconds = 0.6f;
constexpr float kTurnSeconds = 1.2f;

}  // namespace

class KiriloProjectileInfo : public HeroProjectile {
    COMPONENT(KiriloProjectileInfo, HeroProjectile);

public:
    KiriloProjectileInfo() { speed = kStrokeSpeed; }

private:
    void Shot() override {
        // While the skill is being cast, the stroke goes straight back to its pool, before Launch
        // or any routine has touched it.
        if (baseCharacterInfo->IsCastingSkill()) {
            ObjectPoolContainer::Instance()->Return(node);
            return;
        }
        Launch(LaunchPoint(kMuzzle));
        StartRoutine(CoShot());
    }

    Routine CoShot() {
        const Vector3 point = AimPoint();
        // Taken before the flight, because once the stroke has reached the point the difference is
        // zero and gives no heading.
        Vector2 direction = (point - node->Position()).Flat().Normalized();
        spriteParentTr->SetScale(kClosedScale);
        spriteParentTr->SetActive(true);
        // Not awaited: the stroke unfolds during its flight.
        Tween::ScaleY(spriteParentTr, 1, kOpenSeconds);
        co_await FlyTo(point, speed).SetEase(Ease::InQuart);

        if (Strike(point)) {
            ShowDetached(hitEffectObj);
        }
        // The roll comes before each trip, so a failed first roll means no trip at all. The
        // heading turns round each time: the first trip carries on past the enemy, the second goes
        // out on the shooter's side, the third past the enemy again.
        for (; RollThirdSkill(); direction = -direction) {
            co_await CoPierce(direction);
        }
        spriteRenderer->SetActive(false);
        End(kSecondsAfterShot);
    }

    /// One trip away from the enemy and back into it.
    Routine CoPierce(Vector2 direction) {
        const Vector2 start = node->Position().Flat();
        const Vector2 turnPoint = start + direction * kTripDistance;
        // The depth at the turning point follows its height: at y = 3 the stroke flies to z = 0.3.
        co_await FlyTo({turnPoint, turnPoint.y * 0.1f}, speed);
        // One flip per trip is enough, because the next trip leaves in the direction in which this
        // one returned.
        spriteRenderer->flipX = !spriteRenderer->flipX;
        co_await FlyTo(start, speed);

        if (Strike(start)) {
            // Switching the effect off and on again makes it start anew if it is still active from
            // an earlier strike.
            hitEffectObj->SetActive(false);
            hitEffectObj->SetActive(true);
        }
    }

    /// Behind his own shield, he ignores the enemy's defence. False when there is nobody to hit.
    bool Strike(Vector3 point) {
        // Looked up at every strike, since the target may vanish during a trip. A missing target
        // skips the hit but doesn't end the series of trips.
        const Ref<BaseCharacterInfo> target = Target();
        if (!target) {
            return false;
        }
        // The buff is looked up at the moment of impact, so a shield that appears or runs out
        // between two trips changes the next strike.
        DealNormalHit(target, point, static_cast<bool>(baseCharacterInfo->FindBuff("BuffGetDamageDecDrawShield")));
        return true;
    }

    void ResetForRecycle() override {
        spriteParentTr->SetActive(true);
        spriteParentTr->SetScale(kClosedScale);
        spriteRenderer->SetActive(true);
        // An odd number of trips leaves the picture mirrored, and the next shot would start out
        // facing the wrong way.
        spriteRenderer->flipX = false;
        hitEffectObj->SetActive(false);
        hitEffectObj->SetLocalPosition({0, 0, kEffectDepth});
    }

    Ref<Node> spriteParentTr;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Node> hitEffectObj;
};

DESCRIBE(KiriloProjectileInfo) {
    FIELDS(spriteParentTr, spriteRenderer, hitEffectObj);
}

/// The painted shield drops in front of the team, or in PvP of its holder, and floats there.
class BuffGetDamageDecDrawShield : public BuffKind {
    COMPONENT(BuffGetDamageDecDrawShield, BuffKind);

    bool ShowsInPvP() const override { return true; }

    void Show() override {
        const auto shield = effects.CreateSprite("DrawShieldSprite", Sprite::Find("Images/NoAtlas/kirilo_skill"));
        shield->node->SetScale(kShieldScale);
        shield->SetAlpha(0);
        // The fade takes 1.5 seconds and the drop 0.5, so the shield is still growing clearer
        // while it already floats.
        Tween::Fade(shield, kShieldAlpha, kShieldFadeSeconds);

        if (!isPvPMode) {
            const Vector3 front = BaseCharacterInfo::playerDefaultPosArray.front();
            shield->node->SetPosition({front.x + kShieldReach, kShieldStartHeight, front.z + kEffectDepth});
            Drop(shield->node, Ease::OutQuad, front.y + kShieldLow, front.y + kShieldHigh);
            return;
        }
        shield->flipX = target->pvpTeam == E::PvPTeam::Enemy;
        // Read for holders on either team, because the heights of the drop are measured from the
        // player slot in both cases.
        const Vector3 playerSlot = BaseCharacterInfo::pvpPlayerPosArray.at(target->posIndex);
        const Vector3 slot = shield->flipX ? BaseCharacterInfo::pvpEnemyPosArray.at(target->posIndex) : playerSlot;
        shield->node->SetPosition(
            slot + Vector3(shield->flipX ? -kShieldReach : kShieldReach, kShieldStartHeight, kEffectDepth));
        Drop(shield->node, Ease::OutQuart, playerSlot.y + kShieldLow, playerSlot.y + kPvPShieldHigh);
    }

    // Falls to lowY, then swings between lowY and highY without end. With front.y = 0 in a stage,
    // the shield starts at 8, lands at 2 and floats between 2 and 3.2, taking 2.8 seconds each
    // way. The callback copies the reference and the height, as it runs long after this method has
    // returned.
    static void Drop(const Ref<Node>& shield, Ease ease, float lowY, float highY) {
        Tween::MoveY(shield, lowY, kShieldDropSeconds).SetEase(ease).OnComplete([shield, highY] {
            Tween::MoveY(shield, highY, kShieldFloatSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
        });
    }
};

DESCRIBE(BuffGetDamageDecDrawShield) {}

class DrawShield : public ActiveSkill {
    Routine CoSkill(float) override {
        co_await NextFrame();
        Play(kSkillState);
        // The buffs are cast as the pose begins; the wait after them only holds the pose.
        CastTeamBuffs(skillStruct.stage_buffs);
        co_await Seconds(kPoseSeconds);
    }

    Routine CoReplay(PvPTurn turn) override {
        turn.MarkActor();
        Play(kSkillState);
        co_await CoDelay(kReplayLeadIn, true);

        turn.MarkTarget();
        // The replay takes its own buff list, so a change to the stage buffs doesn't reach PvP.
        CastPvPBuff(skillStruct.pvp_buffs, nullptr);
        turn.Settle();
        co_await CoDelay(kReplayPoseSeconds, true);
        turn.End();
    }

    // A fixed length, not a sum: changing kReplayPoseSeconds or the lead-in leaves it as it is.
    float GetPvPSkillTime() override { return kTurnSeconds; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillBuffStruct buff = SkillText::Buff(sStruct.stage_buffs, "BuffGetDamageDecDrawShieldForTeam");
        return SkillText::Describe(skillData, buff.act_time, SkillText::Percent(buff));
    }
};

REGISTER_SKILL(DrawShield);

/// The stroke rolls this passive's chance before each return trip.
class KiriloReturnShot : public BaseSkill {
    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::Describe(skillData, SkillText::Passive(sStruct, "KiriloReturnShot").per);
    }
};

REGISTER_SKILL(KiriloReturnShot);

}  // namespace asteron
