#include "battle/mode_controller.h"
#include "battle/units/base_character_info.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "skills/framework/projectile_info.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr float kSpeed = 24;
constexpr float kMuzzleReach = 1;
/// Where a shot flies when there is nobody to aim at.
constexpr Vector2 kEmptyAim{3, -2};
constexpr float kHitEffectDepth = -1;

}  // namespace

/// A shot without a rule of its own: it flies straight and hits whichever enemy is there when it arrives.
class PlainProjectileInfo : public ProjectileInfo {
    COMPONENT(PlainProjectileInfo, ProjectileInfo);

    void Shot() override {
        const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget();
        const Vector2 from = node->Position().Flat() + Vector2{kMuzzleReach, 0};
        const Vector2 aim = target ? BaseCharacterInfo::GetEnemyDamageFramePos(target) : kEmptyAim;
        node->SetPosition({from, kHitEffectDepth});
        SetActive(true);
        Tween::Move(node, {aim, kHitEffectDepth}, (aim - from).Length() / kSpeed)
            .SetEase(Ease::Linear)
            .OnComplete([this] { Arrive(); });
        baseCharacterInfo->SkillTriggerCheck(SkillTrigger::kAttack);
    }

    void Arrive() {
        const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget();
        if (target && baseCharacterInfo) {
            baseCharacterInfo->DealHit(target, baseCharacterInfo->RollHit(target), node->Position().Flat());
            ObjectPoolContainer::Instance()->Spawn(baseCharacterInfo->normalAttackEffectPoolKey, node->Position());
        }
        SetActive(false);
    }
};

DESCRIBE(PlainProjectileInfo) {}

}  // namespace asteron
