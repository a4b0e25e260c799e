// Danyang, the archer, lends strength to the nature heroes and lures enemies in sooner.
#include "battle/effects/active_auto_false.h"
#include "battle/team/character_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/hero_projectile.h"
#include "skills/patterns/skill_text.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

// Turns shots and two skills into what the player sees and feels. A shot is reset, placed at the
// muzzle and then carried on by a routine, which asks for the target again once the flight is
// over. The active skill casts its buffs once and then puts a pooled mark on the slot of each hero
// that MarkedHeroes() returns. The passive does no work of its own here beyond describing its
// range.
constexpr Vector2 kMuzzle{0.14f, 2.72f};
constexpr float kGrowSeconds = 0.2f;

constexpr const char* kMarkPool = "DanyangSkillEffect";
constexpr Vector2 kMarkOffset{0, -0.05f};
constexpr float kMarkDepth = 1;
constexpr float kPoseSeconds = 1;

/// The nature heroes of the team; in the tower, its one hero, whatever the attribute.
std::vector<Ref<BaseCharacterInfo>> MarkedHeroes() {
    // This is a local copy of the list, so erasing from it leaves the team itself untouched.
    std::vector<Ref<BaseCharacterInfo>> heroes = HeroTeam::CurrentUnits();
    if (CharacterManager::instance) {
        std::erase_if(heroes,
                      [](const Ref<BaseCharacterInfo>& hero) { return hero->attribute != E::Attribute::Nature; });
    }
    return heroes;
}

}  // namespace

/// A bolt that keeps its height, yet takes as long as the slanted way to its aim would.
class DanyangProjectileInfo : public HeroProjectile {
    COMPONENT(DanyangProjectileInfo, HeroProjectile);

    void Shot() override {
        ResetForRecycle();
        Launch(LaunchPoint(kMuzzle));
        StartRoutine(CoShot());
    }

    Routine CoShot() {
        // The aim is fixed here, before the flight, and the same point serves the hit even if the
        // target has moved by then.
        const Vector3 point = AimPoint();
        const Vector2 way = (point - node->Position()).Flat();
        projectileSpriteRenderer->SetActive(true);
        // Grows from the zero scale set by ResetForRecycle(). It is not awaited, so the bolt is
        // already flying while it grows.
        Tween::Scale(projectileSpriteRenderer->node, 1, kGrowSeconds);
        // Only x moves, but the time comes from the slanted length. With a way of (8, -6) and a
        // speed of 20, the length is 10, so the bolt covers 8 units in 0.5 s.
        co_await Tween::MoveX(node, point.x, way.Length() / speed);

        if (const Ref<BaseCharacterInfo> target = Target()) {
            DealNormalHit(target, point);
            ShowDetached(hitParticleObj);
            Tween::Fade(projectileSpriteRenderer, 0, kFadeSeconds);
        } else {
            // Keeps the horizontal pace of the first leg. With a way of (8, -6), x advances 0.8 of
            // kMissDistance in the time that the whole distance would take.
            co_await Tween::MoveX(node, point.x + way.Normalized().x * kMissDistance, kMissDistance / speed);
        }
        End();
    }

    // Undoes what the last shot left behind: the faded colour, the full scale and the hit effect.
    // Shot() calls it before Launch(), so that the new shot starts out invisible.
    void ResetForRecycle() override {
        projectileSpriteRenderer->SetColor(kWhite);
        projectileSpriteRenderer->node->SetScale(0);
        hitParticleObj->SetActive(false);
    }

    Ref<SpriteRenderer> projectileSpriteRenderer;
    Ref<Node> hitParticleObj;
};

DESCRIBE(DanyangProjectileInfo) {
    FIELDS(projectileSpriteRenderer, hitParticleObj);
}

class SupportNaturePower : public ReturningSkill {
public:
    // The pool named here is the one that BuffNaturePower() pops its marks from, so the two must
    // keep the same name.
    SupportNaturePower() : ReturningSkill({{kMarkPool}}) {}

private:
    Routine CoSkill(float) override {
        co_await NextFrame();
        Play("Idle");
        BuffNaturePower();
        co_await Seconds(kPoseSeconds);
    }

    void BuffNaturePower() {
        // The check for an empty list also covers the front() call in the loop below.
        if (skillStruct.stage_buffs.empty() || !HeroTeam::Current()) {
            return;
        }
        CastBuff(skillStruct.stage_buffs, nullptr);
        for (const Ref<BaseCharacterInfo>& hero : MarkedHeroes()) {
            const Ref<Node> mark = ObjectPoolContainer::Instance()->Pop(kMarkPool);
            // The place comes from the hero's slot, not from the node, so a hero who has stepped
            // away still gets the mark at the default position.
            mark->SetPosition(
                {BaseCharacterInfo::playerDefaultPosArray.at(hero->index).Flat() + kMarkOffset, kMarkDepth});
            // The mark lives as long as the first buff of the list, whatever the times of the
            // others. The time is written before the mark is switched on.
            if (const Ref<ActiveAutoFalse> timer = mark->GetComponent<ActiveAutoFalse>()) {
                timer->lifeTime = skillStruct.stage_buffs.front().act_time;
            }
            mark->SetActive(true);
        }
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillBuffStruct buff = SkillText::Buff(sStruct.stage_buffs, "BuffDamageIncNaturePowerForNatureAll");
        return SkillText::Describe(skillData, buff.act_time, SkillText::Percent(buff));
    }
};

REGISTER_SKILL(SupportNaturePower);

/// The enemy side reads this passive's range, and shortens its wait between enemies.
class DanyangFastSpawnEnemy : public BaseSkill {
    void FinishSkillTime() override {}

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillPassiveStruct passive = SkillText::Passive(sStruct, "DanyangFastSpawnEnemy");
        return SkillText::Describe(skillData, SkillText::Range(passive.value_min, passive.value_max));
    }
};

REGISTER_SKILL(DanyangFastSpawnEnemy);

}  // namespace asteron
