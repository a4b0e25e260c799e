/*
 * Supplies the steps from which a hero's projectiles build their shots: choosing a point,
 * launching, flying, rolling and dealing the hit, and ending. A shot usually places the object
 * with Launch, asks Target for the enemy, deals its damage and finishes with End. The owner in
 * baseCharacterInfo and the optional baseSkill are shared by these steps; some check for a missing
 * owner, while LaunchPoint and the hit methods require one. Parts released by ShowDetached are
 * kept in detachedParts until End takes them back.
 */
#include "skills/patterns/hero_projectile.h"

#include "battle/mode_controller.h"
#include "core/rules/small_helpers.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_extension.h"
#include "skills/patterns/hero_skill.h"

namespace asteron {
namespace {

constexpr float kMinAimX = 2.9f;
constexpr float kMaxAimX = 3.1f;

}  // namespace

DESCRIBE(HeroProjectile) {
    PROPERTIES(speed);
}

// The aim does not depend on where the target stands: x falls in a narrow band around 3, and the
// caller chooses only the height.
Vector3 HeroProjectile::AimPoint(float minY, float maxY) {
    const float x = Random::Range(kMinAimX, kMaxAimX);
    return StagePoint(x, SkillExtension::RollValue(minY, maxY));
}

Vector3 HeroProjectile::LaunchPoint(Vector2 offset) const {
    const Vector2 point = baseCharacterInfo->node->Position().Flat() + offset;
    return StagePoint(point.x, point.y);
}

void HeroProjectile::Launch(Vector3 position) {
    node->SetPosition(position);
    SetActive(true);
}

// Turns a speed into a duration, using the distance without depth: 6 units at 30 per second take
// 0.2 seconds. The speed must not be zero, and the node has to be at its start already.
Tween HeroProjectile::FlyTo(Vector3 point, float unitsPerSecond) const {
    return Tween::Move(node, point, (point - node->Position()).Flat().Length() / unitsPerSecond);
}

Ref<BaseCharacterInfo> HeroProjectile::Target() const {
    return baseCharacterInfo ? ModeController::CurrentTarget() : nullptr;
}

bool HeroProjectile::IsBaseSkillCasting() const {
    return baseSkill && baseSkill->isCasting;
}

Hit HeroProjectile::RollSkillHit(const Ref<BaseCharacterInfo>& target) const {
    Hit hit = baseCharacterInfo->RollHit(target);
    // Without a base skill the roll stays that of a normal hit.
    if (baseSkill) {
        hit.damage = SkillExtension::ApplyAttackBonus(hit.damage, baseSkill->skillStruct.stage_skill_actions);
    }
    return hit;
}

void HeroProjectile::DealNormalHit(const Ref<BaseCharacterInfo>& target, Vector3 point, bool isIgnoreDefence) const {
    baseCharacterInfo->DealHit(target, baseCharacterInfo->RollHit(target, isIgnoreDefence), point.Flat());
}

const S::SkillPassiveStruct* HeroProjectile::ThirdSkillPassive() const {
    return baseCharacterInfo ? FirstAttackPassive(baseCharacterInfo->skill3.get()) : nullptr;
}

// Without a passive this is false and no random roll is made.
bool HeroProjectile::RollThirdSkill() const {
    const S::SkillPassiveStruct* passive = ThirdSkillPassive();
    return passive != nullptr && ExtensionContainer::CheckRandom100(passive->per);
}

void HeroProjectile::TriggerAttack() const {
    if (baseCharacterInfo && baseCharacterInfo->skill3) {
        baseCharacterInfo->SkillTriggerCheck(SkillTrigger::kAttack);
    }
}

void HeroProjectile::ShowDetached(const Ref<Node>& part) {
    // The old place is recorded before the part leaves its parent. Detaching the same part again
    // before End would record the empty parent instead. Rotation is not recorded, so a shot that
    // turns a part has to turn it back itself.
    detachedParts.push_back({part, part->Parent(), part->LocalPosition(), part->Scale()});
    part->SetParentInPlace(nullptr);
    part->SetActive(true);
}

void HeroProjectile::End(float delay) {
    ActiveAutoFalse(delay, [this] {
        // The exchange empties the list before the loop, so a part is put back once and the next
        // shot starts with none. The parent comes first, because the local position and scale are
        // relative to it.
        for (const DetachedPart& detached : std::exchange(detachedParts, {})) {
            detached.part->SetParent(detached.parent);
            detached.part->SetLocalPosition(detached.localPosition);
            detached.part->SetScale(detached.scale);
        }
    });
}

}  // namespace asteron
