// Ivan works through portals.
#include "skills/heroes/ivan.h"

#include "base/random.h"
#include "battle/mode_controller.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/hero_projectile.h"
#include "skills/patterns/skill_text.h"
#include "stage/enemies/base_enemy_manager.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

/// From his feet to the portals of his attack and of his chamber.
constexpr Vector3 kPortalOffset{0.16f, 3.38f, 0.001f};
constexpr float kPortalFadeSeconds = 0.2f;
constexpr float kHandScale = 1.8f;
constexpr float kHandSeconds = 0.1f;
constexpr float kHandHoldSeconds = 0.3f;
// Shared by the hand and the shot: the hand shifts to this local x, and the shot starts its flight
// from it.
constexpr float kReachX = 0.5f;

constexpr const char* kHitPool = "SummonChamberHitEffect";
constexpr const char* kChamberPool = "SummonChamberAttack";
constexpr int kChamberHits = 10;
constexpr int kChambers = 2;
constexpr float kSkillSeconds = 2;
constexpr float kSummonSeconds = 0.3f;
constexpr float kChargeSeconds = 0.6f;
constexpr float kHitTerm = 0.1f;
// Lopsided on purpose of placement: x reaches from -0.5 to 1 and y from -1 to 1 around the hit
// point.
constexpr Rect kHitScatter{{-0.5f, -1}, {1, 1}};

constexpr Vector3 kChamberStartOffset{-15, 3, -0.001f};
constexpr Vector3 kChamberEndOffset{-1, 0.5f, -0.001f};
constexpr float kChamberFlightSeconds = 0.35f;
constexpr float kChamberPortalSeconds = 0.1f;
constexpr float kBeamGrowSeconds = 0.3f;
constexpr float kBeamHoldSeconds = 1;
constexpr float kLineFrameSeconds = 0.04f;

constexpr Vector3 kEnemyPortalOffset{1, 0, 0.01f};
constexpr float kPortalCastTerm = 0.1f;

}  // namespace

/// A portal opens, and a hand reaches out and pushes the shot across the field.
class IvanProjectileInfo : public HeroProjectile {
    COMPONENT(IvanProjectileInfo, HeroProjectile);

    void Shot() override {
        ResetForRecycle();
        Launch(baseCharacterInfo->node->Position() + kPortalOffset);
        StartRoutine(CoShot());
    }

    Routine CoShot() {
        const Ref<Node> shot = projectileSpriteRenderer->node;
        const Vector3 point = AimPoint();
        // Measured from the shot's place in the portal, so that it takes as long from every slot.
        const Vector2 way = (point - shot->LocalPosition()).Flat();
        // The portal and then the hand are awaited, so the shot leaves 0.2 + 0.1 = 0.3 s after the
        // routine starts.
        co_await Tween::Fade(portalSpriteRenderer, 1, kPortalFadeSeconds);
        handObj->SetActive(true);
        co_await Tween::ScaleX(handObj, kHandScale, kHandSeconds).SetEase(Ease::InQuad);

        // The hand grew from local x 0. Moved to the reach point first, it shrinks towards that
        // point instead of back to where it came from.
        handObj->SetLocalX(kReachX);
        // Runs beside the flight without being awaited: 0.3 s of holding, 0.1 s of shrinking and
        // 0.2 s of fading, 0.6 s in all.
        Tween::Sequence(this)
            .Append(Tween::ScaleX(handObj, 0, kHandSeconds).SetDelay(kHandHoldSeconds).SetEase(Ease::OutCubic))
            .Append(Tween::Fade(portalSpriteRenderer, 0, kPortalFadeSeconds));
        shot->SetActive(true);
        // The shot moves inside a node that stays in place, so the world x is turned into a local
        // one. With the node at -4 and the aim at 5, the shot goes from 0.5 to 9.
        co_await Tween::LocalMoveX(shot, point.x - node->Position().x, way.Length() / speed).SetEase(Ease::InQuart);

        if (const Ref<BaseCharacterInfo> target = Target()) {
            DealNormalHit(target, point);
            ShowDetached(hitParticleObj);
            Tween::Fade(projectileSpriteRenderer, 0, kFadeSeconds);
            End();
        } else {
            // Here End() waits for the extra flight through the callback, whereas a hit calls it
            // straight away.
            Tween::LocalMoveX(shot, shot->LocalPosition().x + way.Normalized().x * kMissDistance, kMissDistance / speed)
                .OnComplete([this] { End(); });
        }
        // Reached after a hit and after a miss. The flight past the aim is not awaited, so the
        // trigger is raised as the shot gets to the aim point.
        TriggerAttack();
    }

    void ResetForRecycle() override {
        portalSpriteRenderer->SetAlpha(0);
        projectileSpriteRenderer->node->SetLocalX(kReachX);
        projectileSpriteRenderer->SetColor(kWhite);
        projectileSpriteRenderer->SetActive(false);
        // The width starts at 0 for the tween to open, while the height is already full. Once
        // open, both are 1.8.
        handObj->SetScale({0, kHandScale});
        handObj->SetLocalX(0);
        hitParticleObj->SetActive(false);
    }

    Ref<SpriteRenderer> portalSpriteRenderer;
    Ref<SpriteRenderer> projectileSpriteRenderer;
    Ref<Node> handObj;
    Ref<Node> hitParticleObj;
};

DESCRIBE(IvanProjectileInfo) {
    FIELDS(portalSpriteRenderer, projectileSpriteRenderer, handObj, hitParticleObj);
}

/// The chamber flies in, fires its beam through a portal and leaves, whatever becomes of the skill that called it.
class SummonChamberTweener : public Component {
    COMPONENT(SummonChamberTweener, Component);

public:
    void Init(Vector3 characterPos) {
        node->SetPosition({});  // so that the parts' local positions are those of the field
        portalSpriteRenderer->node->SetLocalPosition(characterPos + kPortalOffset);
        // Kept in a field because EventEnd() flies back to it. For a hero at (-4, -2), the chamber
        // starts at (-19, 1) and stops at (-5, -1.5).
        startPos = characterPos + kChamberStartOffset;
        SetActive(true);
        // The reset has to come before the routine, which fades the portal from 0 and widens the
        // beam from 0.
        ResetForRecycle();
        StartRoutine(CoPlay(characterPos + kChamberEndOffset));
    }

private:
    // Runs 0.35 s of flight, 0.1 s of portal, 0.3 s of growth, 1 s of holding and 0.3 s of
    // shrinking. That is 2.05 s before the portal begins to fade.
    Routine CoPlay(Vector3 endPos) {
        chamberTr->SetLocalPosition(startPos);
        co_await Tween::LocalMove(chamberTr, endPos, kChamberFlightSeconds).SetEase(Ease::OutQuart);
        // The clip also decides when the chamber leaves, through EventEnd(). This routine never
        // sends it away, so a change in the clip's length shifts the departure.
        GetComponent<Animator>()->Play("Skill_SummonChamber");
        co_await Tween::Fade(portalSpriteRenderer, 1, kChamberPortalSeconds);

        // Started alongside, because CoLineTween() loops without end and awaiting it would keep
        // the beam from ever growing.
        StartRoutine(CoLineTween());
        co_await Tween::ScaleX(projectileTr, 1, kBeamGrowSeconds).SetEase(Ease::InQuart);
        co_await Tween::ScaleX(projectileTr, 0, kBeamGrowSeconds).SetEase(Ease::InQuart).SetDelay(kBeamHoldSeconds);
        Tween::Fade(portalSpriteRenderer, 0, kPortalFadeSeconds);
    }

    Routine CoLineTween() {
        // Wraps around by the list's size: three sprites give 0, 1, 2, 0 and so on. The list needs
        // at least one sprite, since at(0) throws on an empty one.
        for (size_t frame = 0;; frame = (frame + 1) % lineSpriteList.size()) {
            lineSpriteRenderer->SetSprite(lineSpriteList.at(frame));
            co_await Fixed::WaitForSeconds(kLineFrameSeconds);
        }
    }

    /// Raised by the chamber's clip.
    void EventEnd() {
        // Switching the object off at the end of the flight leads to OnDisable(), which hands it
        // back. No other step returns it to the pool.
        Tween::LocalMove(chamberTr, startPos, kChamberFlightSeconds).SetEase(Ease::InQuart).OnComplete([this] {
            SetActive(false);
        });
    }

    void ResetForRecycle() {
        portalSpriteRenderer->SetAlpha(0);
        projectileTr->SetScale({0, 1});
    }

    void OnDisable() override {
        // With the container itself gone, there is nowhere to return the node to, so it is left as
        // it is.
        if (!ObjectPoolContainer::IsInstance()) {
            return;
        }
        // The pool is looked up by the node's name, so a chamber must keep the name of its pool.
        if (const auto pools = ObjectPoolContainer::Instance(); pools->ContainsKey(node->Name())) {
            pools->Return(node);
        } else {
            node->Destroy();  // its hero has left, and the pool with him
        }
    }

    Ref<Node> chamberTr;
    std::vector<Sprite> lineSpriteList;
    Ref<SpriteRenderer> portalSpriteRenderer;
    Ref<SpriteRenderer> lineSpriteRenderer;
    Ref<Node> projectileTr;
    Vector3 startPos;
};

DESCRIBE(SummonChamberTweener) {
    FIELDS(chamberTr, portalSpriteRenderer, lineSpriteRenderer, projectileTr);
    PROPERTIES(lineSpriteList);
    HANDLERS(EventEnd);
}

class SummonChamber : public ActiveSkill {
public:
    // Sets aside 10 + 1 = 11 hit effects, one more than a single cast can show, and two chambers.
    SummonChamber() : ActiveSkill({{kHitPool, kChamberHits + 1}, {kChamberPool, kChambers}}) {}

private:
    // Equals the sum of the waits in CoSkill(): 0.3 + 0.6 + 10 * 0.1 + 0.1 = 2 s. Changing any of
    // them, or the number of hits, calls for a new total here.
    std::optional<float> FixedTime() const override { return kSkillSeconds; }

    Routine CoSkill(float) override {
        Play(kSkillState);
        co_await Fixed::WaitForSeconds(kSummonSeconds);
        TweenSummonChamber();
        attacker->shadowObj->SetActive(false);
        co_await Fixed::WaitForSeconds(kChargeSeconds);

        // The hits fall from 0.9 s to 1.8 s. The chamber is called at 0.3 s and its beam is fully
        // grown at 1.05 s, so the first hits land while it is still growing.
        for (int hit = 0; hit < kChamberHits; ++hit) {
            HitSkillAttack();
            co_await Fixed::WaitForSeconds(kHitTerm);
        }
        co_await Fixed::WaitForSeconds(kHitTerm);
    }

    void TweenSummonChamber() {
        const Ref<Node> chamber = ObjectPoolContainer::Instance()->Pop(kChamberPool);
        if (const Ref<SummonChamberTweener> tweener = chamber->GetComponent<SummonChamberTweener>()) {
            tweener->Init(attacker->node->Position());
        }
    }

    void HitSkillAttack() {
        // No point means no hit to show, and then no effect is spawned. The remaining hits still
        // try again.
        if (const std::optional<Vector2> point = SkillHit()) {
            const Vector2 scatter{Random::Range(kHitScatter.min.x, kHitScatter.max.x),
                                  Random::Range(kHitScatter.min.y, kHitScatter.max.y)};
            SpawnEffect(kHitPool, *point + scatter);
        }
    }

    // Brings back the shadow that CoSkill() hides once the chamber is called.
    void RestoreHero() override { attacker->shadowObj->SetActive(true); }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::Describe(skillData, SkillText::Attack(sStruct));
    }
};

REGISTER_SKILL(SummonChamber);

void IvanPortal::TriggerCheck(std::string_view trigger) {
    if (RollsOnAttack(trigger)) {
        OpenPortal();
    }
}

void IvanPortal::OpenPortal() {
    if (skillStruct.stage_buffs.empty()) {
        return;
    }
    // An open portal only has its time refilled: with 4 s left, it goes back to 10. Starting the
    // routine again would run two countdowns on the same field.
    if (remainBuffTime > 0) {
        remainBuffTime = BUFF_ACTIVE_TIME;
    } else {
        StartRoutine(CoOpenPortal());
    }
}

Routine IvanPortal::CoOpenPortal() {
    const Ref<BaseEnemyManager> enemySide = BaseEnemyManager::Current();
    // The effect has no parent node. Without an enemy side, it falls back to the offset from the
    // origin.
    effects.Create("IvanPortalEffect", nullptr, (enemySide ? enemySide->defaultPos : Vector3{}) + kEnemyPortalOffset);
    // The field is the loop's counter, which is how OpenPortal() can lengthen a running portal
    // from outside. Left alone, it makes about 100 casts, one every 0.1 s.
    for (remainBuffTime = BUFF_ACTIVE_TIME; remainBuffTime > 0; remainBuffTime -= kPortalCastTerm) {
        CastBuff();
        co_await Fixed::WaitForSeconds(kPortalCastTerm);
    }
    RemoveObjects();
}

void IvanPortal::CastBuff() {
    // Asked for at each tick, so the buffs follow a change of enemy by the next tick. Without a
    // target the tick passes, but the time still runs.
    if (const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget()) {
        // This is the base overload. The using declaration in the class keeps it visible beside
        // the one without parameters.
        CastBuff(skillStruct.stage_buffs, target);
    }
}

void IvanPortal::RemoveObjects() {
    HeroSkill::RemoveObjects();
    // Also stops a countdown that is still waiting: on waking it goes from 0 to -0.1 and leaves
    // its loop. After a normal end, it clears whatever small remainder is below 0.
    remainBuffTime = 0;
}

std::string IvanPortal::GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) {
    // Without buffs there is nothing to describe, so the text is empty.
    if (sStruct.stage_buffs.empty()) {
        return {};
    }
    const S::SkillBuffStruct buff = SkillText::Buff(sStruct.stage_buffs, "BuffGetDamageIncIvanPortal");
    return SkillText::Describe(skillData, SkillText::Passive(sStruct, "IvanPortal").per, SkillText::Percent(buff),
                               BUFF_ACTIVE_TIME);
}

REGISTER_SKILL(IvanPortal);

}  // namespace asteron
