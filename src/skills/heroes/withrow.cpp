// Withrow fights with lances of ice.
#include <algorithm>
#include <array>

#include "base/random.h"
#include "battle/team/character_manager.h"
#include "core/rules/team_bonuses.h"
#include "core/store/rows.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/hero_projectile.h"
#include "skills/patterns/skill_text.h"

namespace asteron {
namespace {

constexpr float kMinHitY = -2;
constexpr float kMaxHitY = -1;
constexpr float kSecondsAfterHit = 2;
constexpr float kThrustSeconds = 0.1f;

/// One lance of the skill: how far in front of her it stands, its angle and its thickness.
struct Lance {
    float reach;
    float angle;
    float thickness = 1;
};

// The lances rise in this order, one for each of the first seven blows, and the last is half as
// thick again. The size of this table also sets the size of iceLanceObjList, so a lance can be
// added here alone, but kSkillSeconds has to grow with it.
constexpr std::array<Lance, 7> kLances{
    {{3.7f, 0}, {3.4f, 7}, {3.4f, -7}, {4.2f, 3.5f}, {4.5f, -4.5f}, {4.7f, 6}, {5, 0, 1.5f}}};
constexpr const char* kHitPool = "IcePickHitEffect";
constexpr float kLanceHeight = 1.4f;
constexpr float kLanceDepth = -0.1f;
constexpr float kSkillSeconds = 2;
constexpr float kStillSeconds = 0.5f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kLanceTerm = 0.1f;
constexpr float kRestSeconds = 0.3f;

constexpr float kIceBallDepth = -5;
constexpr int kIceBallHits = 5;
constexpr float kFactorAgainstFire = 2;
/// The ball fades in, stays and fades out for this long each, and spins once in it.
constexpr float kBallBeat = 0.2f;
constexpr Vector3 kShardStart{0, 0, 0.01f};
constexpr float kShardFlightSeconds = 0.2f;
constexpr float kShardFadeDelay = 0.15f;
constexpr float kShardFadeSeconds = 0.05f;

}  // namespace

/// A lance that strikes at once.
class WithrowProjectileInfo : public HeroProjectile {
    COMPONENT(WithrowProjectileInfo, HeroProjectile);

    // The damage lands within this call, and the lance that shoots out is only for show. Without a
    // target the lance still thrusts, but there is no hit particle, no damage and no attack
    // trigger.
    void Shot() override {
        ResetForRecycle();
        Launch(baseCharacterInfo->node->Position() + Vector3(fixPosX, fixPosY, kEffectDepth));
        const Vector3 point = AimPoint(kMinHitY, kMaxHitY);
        if (const Ref<BaseCharacterInfo> target = Target()) {
            hitParticleObj->SetPosition(point + Vector3(0, 0, kEffectDepth));
            hitParticleObj->SetActive(true);
            DealNormalHit(target, point);
            // The delay keeps the object active for two seconds, so that the hit particle can play
            // out. The lance itself is gone after 0.2 seconds.
            End(kSecondsAfterHit);
            TriggerAttack();
        } else {
            End();
        }
        // The thrust stretches the lance from the zero width set in ResetForRecycle to full width,
        // and only then does it fade.
        Tween::ScaleX(iceLanceSpriteRenderer->node, 1, kThrustSeconds).OnComplete([this] {
            Tween::Fade(iceLanceSpriteRenderer, 0, kThrustSeconds);
        });
    }

    // Undoes what the last shot left behind: a faded colour, a full width and a visible hit
    // particle. Shot calls it before Launch shows the object, so the old state is never seen.
    void ResetForRecycle() override {
        iceLanceSpriteRenderer->SetColor(kWhite);
        iceLanceSpriteRenderer->node->SetScale({0, 1});
        hitParticleObj->SetActive(false);
    }

    Ref<SpriteRenderer> iceLanceSpriteRenderer;
    Ref<Node> hitParticleObj;
    /// From her feet to the lance.
    float fixPosX = 0;
    float fixPosY = 0;
};

DESCRIBE(WithrowProjectileInfo) {
    FIELDS(iceLanceSpriteRenderer, hitParticleObj);
    PROPERTIES(fixPosX, fixPosY);
}

/// Seven lances and three more blows, each stronger for every other water hero on the field.
class IcePick : public ActiveSkill {
public:
    IcePick() : ActiveSkill({{kHitPool}}) {}

private:
    std::optional<float> FixedTime() const override { return kSkillSeconds; }

    Routine CoSkill(float) override {
        co_await Fixed::WaitForSeconds(kStillSeconds);
        Play(kSkillState);
        attacker->shadowObj->SetActive(false);
        co_await Fixed::WaitForSeconds(kRiseSeconds);

        for (size_t index = 0; index < kLances.size(); ++index) {
            RaiseLance(iceLanceObjList.at(index), kLances.at(index));
            // The blow falls as the lance starts to rise, not when it is fully out.
            HitIcePick();
            co_await Fixed::WaitForSeconds(kLanceTerm);
        }
        // These blows raise no new lance. Each pause follows its blow, so the longer last one
        // holds the finished picture before the hero is restored.
        for (const float pause : {kLanceTerm, kLanceTerm, kRestSeconds}) {
            HitIcePick();
            co_await Fixed::WaitForSeconds(pause);
        }
    }

    // The node is made on the first cast and reused later, so position, scale and angle are set
    // anew every time. It starts at zero width, and OutBack carries it a little past full width
    // before it settles.
    void RaiseLance(Ref<Node>& lanceObj, const Lance& lance) {
        if (!lanceObj) {
            lanceObj = effects.Create("IceLance", attacker->node);
        }
        lanceObj->SetPosition(attacker->node->Position() + Vector3(lance.reach, kLanceHeight, kLanceDepth));
        lanceObj->SetScale({0, lance.thickness});
        lanceObj->SetRotation(lance.angle);
        lanceObj->SetActive(true);
        Tween::ScaleX(lanceObj, 1, kThrustSeconds).SetEase(Ease::OutBack);
    }

    void HitIcePick() {
        // SkillHit gives no point when there is no enemy, and then no hit effect appears either.
        if (const std::optional<Vector2> point = SkillHit(WaterBonus())) {
            SpawnEffect(kHitPool, *point);
        }
    }

    /// In percent; none in the tower, and for a story's guest.
    float WaterBonus() const {
        const Row<PlayerCharacterData> hero = FindRow<PlayerCharacterData>(attacker->playerCharacterId);
        if (!CharacterManager::instance || !hero) {
            return 0;
        }
        // She is a water hero herself, hence the minus one. With three water units on the field
        // there are two others, and a passive bonus of 10 gives 20 percent. The count is signed,
        // so if no unit matches it becomes -1 and the check below turns that into 0.
        const auto others = std::ranges::count(CharacterManager::instance->characterInfoList, E::Attribute::Water,
                                               [](const Ref<BaseCharacterInfo>& unit) { return unit->attribute; }) -
                            1;
        return others > 0
                   ? CommonUtil::GetPassiveStatBonus(hero, E::StatType::skill_damage) * static_cast<float>(others)
                   : 0;
    }

    void RestoreHero() override {
        attacker->shadowObj->SetActive(true);
        for (const Ref<Node>& lanceObj : iceLanceObjList) {
            // A cast broken off early has not created all seven lances yet.
            if (lanceObj) {
                lanceObj->SetActive(false);
            }
        }
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::Describe(skillData, SkillText::Attack(sStruct));
    }

    std::array<Ref<Node>, kLances.size()> iceLanceObjList;
};

REGISTER_SKILL(IcePick);

class WithrowIceBall : public BurstPassive {
public:
    // The same kIceBallHits drives the burst here and the number of shards that the effect throws,
    // so the two stay in step.
    WithrowIceBall() : BurstPassive("WithrowIceBallEffect", kIceBallDepth, kIceBallHits) {}

private:
    // Doubles the value against fire enemies and leaves it unchanged against all others.
    float FactorAgainst(const BaseCharacterInfo& enemy) const override {
        return enemy.attribute == E::Attribute::Fire ? kFactorAgainstFire : 1;
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::ChanceAndRange(skillData, SkillText::Passive(sStruct, "WithrowIceBall"));
    }
};

REGISTER_SKILL(WithrowIceBall);

/// A spinning ball of ice that throws a small lance in a random direction with each hit of the burst.
class WithrowIceBallEffect : public Component {
    COMPONENT(WithrowIceBallEffect, Component);

    // Runs whenever the object is switched on, so it has to clear the previous play: the shards
    // were left faded out and away from the centre. The routine starts last, when all of that is
    // back in place.
    void OnEnable() override {
        iceBallSpriteRenderer->SetAlpha(0);
        iceBallSpriteRenderer->node->SetRotation(0);
        for (const Ref<SpriteRenderer>& lance : iceLanceSpriteRendererList) {
            lance->SetAlpha(1);
            lance->node->SetLocalPosition(kShardStart);
            lance->SetActive(false);
        }
        particleObj->SetActive(true);
        StartRoutine(CoIceBall());
    }

    Routine CoIceBall() {
        // This spin has no end of its own, so the completion callback below keeps a copy of the
        // handle and kills it. At one turn per beat it makes three turns in the 0.6 seconds that
        // the ball is visible.
        const Tween spin = Tween::Rotate(iceBallSpriteRenderer->node, 360, kBallBeat).SetLoops(Tween::kForever);
        Tween::Sequence(this)
            .Append(Tween::Fade(iceBallSpriteRenderer, 1, kBallBeat))
            .Append(Tween::Fade(iceBallSpriteRenderer, 0, kBallBeat).SetDelay(kBallBeat))
            .OnComplete([this, spin] {
                spin.Kill();
                particleObj->SetActive(false);
            });
        // The throws fall at 0, 0.1, 0.2, 0.3 and 0.4 seconds. The last shard flies for 0.2 more
        // and so vanishes together with the ball. at() requires the list to hold at least
        // kIceBallHits shards.
        for (int index = 0; index < kIceBallHits; ++index) {
            Throw(iceLanceSpriteRendererList.at(index));
            co_await Seconds(kLanceTerm);
        }
    }

    void Throw(const Ref<SpriteRenderer>& lance) {
        const auto angle = static_cast<float>(Random::Range(0, 360));
        // The parent must turn before the target's position is read below, since this turn is what
        // swings the target to the new direction. A later throw turns it again without disturbing
        // shards in flight, because their end point was taken when they were thrown.
        lanceTargetParentTr->SetRotation(angle);
        lance->SetActive(true);
        lance->node->SetRotation(angle);
        Tween::Move(lance->node, lanceTargetTr->Position(), kShardFlightSeconds);
        // The fade begins after 0.15 seconds and takes 0.05, so the shard disappears just as its
        // 0.2 second flight ends.
        Tween::Fade(lance, 0, kShardFadeSeconds).SetDelay(kShardFadeDelay);
    }

    Ref<SpriteRenderer> iceBallSpriteRenderer;
    std::vector<Ref<SpriteRenderer>> iceLanceSpriteRendererList;
    Ref<Node> lanceTargetParentTr;
    Ref<Node> lanceTargetTr;
    Ref<Node> particleObj;
};

DESCRIBE(WithrowIceBallEffect) {
    FIELDS(iceBallSpriteRenderer, iceLanceSpriteRendererList, lanceTargetParentTr, lanceTargetTr, particleObj);
}

}  // namespace asteron
