// Jane Sonata throws stones, which may burn, and rains them down with her skill.
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "core/rules/fixed_point.h"
#include "engine/animation/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/framework/base_buff.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/hero_projectile.h"
#include "skills/patterns/skill_text.h"

namespace asteron {
namespace {

/// Where a stone appears, from her feet, and how many seconds it rises, fades in and turns before it flies.
struct Throw {
    Rect launchArea;
    float riseSeconds;
    float fadeSeconds;
    float turnSeconds;
};

// The x range is a single value, so normal stones always rise at 1.5 and vary only in height. In
// both throws the turn must stay the longest of the three times, because it is the only one that
// CoThrow() awaits.
constexpr Throw kNormalThrow{{{1.5f, 5}, {1.5f, 6}}, 0.5f, 0.3f, 0.7f};
constexpr Throw kSkillThrow{{{-3, 5}, {3, 9}}, 0.3f, 0.2f, 0.5f};
constexpr Rect kSkillTargetArea{{2, -4}, {6, -3}};
constexpr float kStoneSpeed = 30;
constexpr float kRiseHeight = 0.5f;

constexpr float kGroundY = -3.6f;
constexpr float kLeastFall = 2;
constexpr float kFallStep = 0.1f;
constexpr float kGroundFrameSeconds = 0.05f;

constexpr float kStoneTerm = 0.2f;
constexpr float kRestSeconds = 0.5f;
constexpr float kReplayRestSeconds = 1;
constexpr float kTurnSeconds = 2;

Vector2 PointIn(const Rect& area) {
    return {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
}

/// Where a stone that flies on meets the ground; where it is, if it never would.
Vector2 LandingPoint(Vector2 from, Vector2 direction) {
    // Rules out a level or rising direction, which would divide by zero or give a negative
    // distance below.
    if (from.y <= kGroundY || direction.y >= 0) {
        return from;
    }
    // The length along the direction, which has to be a unit vector for this to hold.
    const float distance = (kGroundY - from.y) / direction.y;
    // Rounds the fall up to whole steps beyond the least fall. A distance of 4.25 takes 23 steps
    // and becomes 4.3, while a distance of 1 still takes one step and becomes 2.1, so a stone may
    // end a little below the ground line.
    const float steps = std::max(1.0f, std::ceil((distance - kLeastFall) / kFallStep));
    return from + direction * (kLeastFall + steps * kFallStep);
}

}  // namespace

class JaneProjectileInfo : public HeroProjectile {
    COMPONENT(JaneProjectileInfo, HeroProjectile);

public:
    JaneProjectileInfo() { speed = kStoneSpeed; }

private:
    void Shot() override {
        const bool isSkillShot = baseCharacterInfo->IsCastingSkill();
        // Rolled once for each stone and remembered, so that the flame seen in flight and the burn
        // on impact agree.
        isFireStone = RollThirdSkill();
        fireStoneEffect->SetActive(isFireStone);
        Launch(LaunchPoint(PointIn((isSkillShot ? kSkillThrow : kNormalThrow).launchArea)));
        StartRoutine(isSkillShot ? CoSkillShot() : CoShot());
    }

    Routine CoShot() {
        const Vector3 point = AimPoint(-1, 0);
        // Has to be worked out before the throw: afterwards the stone is at the aim point, and no
        // direction would be left.
        const Vector2 direction = (point - node->Position()).Flat().Normalized();
        co_await CoThrow(point, kNormalThrow);

        if (const Ref<BaseCharacterInfo> target = Target()) {
            Strike(target, baseCharacterInfo->RollHit(target), point);
            Shatter();
        } else {
            // Without a target the stone flies on along the same line and bursts on the ground
            // instead of in the air.
            co_await FlyTo(LandingPoint(node->Position().Flat(), direction), speed);
            co_await CoGroundBurst();
        }
    }

    Routine CoSkillShot() {
        // The spot is drawn at random and not aimed. If there is a target when the stone lands, it
        // is hit wherever the spot was, and the ground burst follows either way.
        const Vector2 spot = PointIn(kSkillTargetArea);
        const Vector3 point = StagePoint(spot.x, spot.y);
        co_await CoThrow(point, kSkillThrow);

        if (const Ref<BaseCharacterInfo> target = Target()) {
            Strike(target, RollSkillHit(target), point);
        }
        co_await CoGroundBurst();
    }

    Routine CoThrow(Vector3 point, Throw style) {
        // Must come before the first call to Stone(), which looks up the renderer by this index.
        stoneIndex = Random::Range(0, static_cast<int>(stoneSpriteRendererList.size()));
        Stone()->SetColor(kWhite.WithAlpha(0));
        Stone()->SetActive(true);

        const Vector3 from = node->Position();
        const Vector2 way = (point - from).Flat();
        const auto startAngle = static_cast<float>(Random::Range(0, 360));
        // Brings the difference into the range from -180 to 180, so that the stone turns the short
        // way. From 350 to an aim of -30 the difference is -380, which becomes -20, and the stone
        // ends at 330.
        const float shortestTurn = std::remainder(std::atan2(way.y, way.x) / kDegreesToRadians - startAngle, 360.0f);
        node->SetRotation(startAngle);
        // Starts 0.5 below the launch point and rises back to it, so the way measured above still
        // holds when the flight begins.
        node->SetPosition(from - Vector3(0, kRiseHeight));
        Tween::MoveY(node, from.y, style.riseSeconds);
        Tween::Fade(Stone(), 1, style.fadeSeconds);
        // Rise and fade run at the same time as this turn, and are over when it ends.
        co_await Tween::Rotate(node, startAngle + shortestTurn, style.turnSeconds);

        // Switched on only now, so the rise and the turn leave no trail.
        trailObj->SetActive(true);
        co_await FlyTo(point, speed);
    }

    void Strike(const Ref<BaseCharacterInfo>& target, const Hit& hit, Vector3 point) {
        baseCharacterInfo->DealHit(target, hit, point.Flat());
        // Checked after the damage is dealt, so a target that the stone has just killed gets no
        // burn.
        if (isFireStone && target && target->curHp > 0 && target->node->IsActive()) {
            Burn(target, hit.damage);
        }
    }

    /// Each stone lights a burn of its own, beside those that are burning already.
    void Burn(const Ref<BaseCharacterInfo>& target, const BigInteger& damage) {
        const S::SkillPassiveStruct* passive = ThirdSkillPassive();
        if (passive == nullptr || passive->buffs.empty()) {
            return;
        }
        const S::SkillBuffStruct& entry = passive->buffs.front();
        // The kind of burn is chosen by the script name in the data. A name that finds no kind
        // lights nothing, and the hit itself stands.
        const ComponentType* kind = ComponentType::Find(entry.script);
        if (const Ref<BaseBuff> burn = kind != nullptr ? kind->AddTo(*target->node).As<BaseBuff>() : nullptr) {
            burn->SetKey(entry.key)
                .SetBuffType(entry.type)
                .SetTarget(target)
                .SetAttacker(baseCharacterInfo)
                .SetBuffTime(entry.act_time)
                .SetDotTotalDamage(CommonUtil::Multiply(damage, entry.buff_value))
                .Cast();
        }
    }

    void Shatter() {
        fireStoneEffect->Stop();
        hitEffectObj->SetActive(true);
        Stone()->SetActive(false);
        End();
    }

    Routine CoGroundBurst() {
        node->SetRotation(0);  // the ground is level, however the stone came down
        Shatter();
        // Plays after Shatter() has called End(), so the node has to stay in use for another 2 *
        // 0.05 = 0.1 s.
        for (const Ref<Node>& frame : {groundEffectObj1, groundEffectObj2}) {
            frame->SetActive(true);
            co_await Seconds(kGroundFrameSeconds);
            frame->SetActive(false);
        }
    }

    void ResetForRecycle() override {
        // Only the stone of the last throw is reset, as CoThrow() shows no other. The index must
        // therefore not change before this runs.
        Stone()->SetColor(kWhite.WithAlpha(0));
        for (const Ref<Node>& part :
             {Stone()->node, trailObj, hitEffectObj, groundEffectObj1, groundEffectObj2, fireStoneEffect->node}) {
            part->SetActive(false);
        }
    }

    Ref<SpriteRenderer> Stone() const { return stoneSpriteRendererList.at(stoneIndex); }

    std::vector<Ref<SpriteRenderer>> stoneSpriteRendererList;
    Ref<Node> trailObj;
    Ref<Node> hitEffectObj;
    Ref<Node> groundEffectObj1;
    Ref<Node> groundEffectObj2;
    Ref<ParticleSystem> fireStoneEffect;
    int stoneIndex = 0;
    bool isFireStone = false;
};

DESCRIBE(JaneProjectileInfo) {
    FIELDS(stoneSpriteRendererList, trailObj, hitEffectObj, groundEffectObj1, groundEffectObj2, fireStoneEffect);
}

class Stonehenge : public ActiveSkill {
    /// The count follows from the float that is counted down: 1 s gives 6 stones, 2 s 10, 5 s 26.
    Routine CoSkill(float skillTime) override {
        Play(kSkillState);
        // After five steps of 0.2 from 1 s, a tiny rest above 0 is left, which brings the sixth
        // stone. Replacing the countdown with a division would change the number of stones.
        for (float remaining = skillTime; remaining > 0; remaining -= kStoneTerm) {
            // The wait comes first, so the first stone appears 0.2 s into the skill.
            co_await CoDelay(kStoneTerm, false);
            attacker->ShootProjectile();
        }
        co_await CoDelay(kRestSeconds, true);
    }

    /// Each hit on the target comes with an equal share of the splash hits.
    Routine CoReplay(PvPTurn turn) override {
        turn.MarkActor();
        Play(kSkillState);
        turn.MarkTarget();

        const size_t splashCount = turn.flow.splashDamageList.size();
        // Whole division: 7 splash hits over 3 hits give 2 each, and the loop shoots 6 of them.
        // The check for hits also prevents a division by zero.
        const size_t share = turn.HasHits() ? splashCount / turn.flow.damageList.size() : 0;
        Log::Info("splashCount : {}", splashCount);
        while (turn.HasHits()) {
            turn.ShootHit();
            for (size_t splash = 0; splash < share; ++splash) {
                turn.ShootSplashHit();
            }
            co_await CoDelay(kStoneTerm, true);
        }
        turn.Settle();
        co_await CoDelay(kReplayRestSeconds, true);
        turn.End();
    }

    // The replay takes 0.2 s a hit and 1 s of rest, which makes these 2 s with five hits. The
    // value does not follow the actual number of hits.
    float GetPvPSkillTime() override { return kTurnSeconds; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::Describe(skillData, SkillText::Attack(sStruct), sStruct.act_time);
    }
};

REGISTER_SKILL(Stonehenge);

/// The stone rolls this passive's chance and lights its burn.
class FireStone : public BaseSkill {
    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillPassiveStruct passive = SkillText::Passive(sStruct, "FireStone");
        // Without a buff, the text is built from a default entry, since front() needs a list that
        // is not empty.
        const S::SkillBuffStruct burn = passive.buffs.empty() ? S::SkillBuffStruct{} : passive.buffs.front();
        return SkillText::Describe(skillData, passive.per, burn.act_time, SkillText::Percent(burn));
    }
};

REGISTER_SKILL(FireStone);

}  // namespace asteron
