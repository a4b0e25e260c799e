/*
 * Gives a shot its shooter, skill and target through chainable setters, and ties its end to being
 * switched off. Whatever disables the node, be it the delayed routine or a subclass, leads to
 * `OnDisable`, which returns it to the pool of its name or destroys it if there is none.
 */
#include "skills/framework/projectile_info.h"

#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {

DESCRIBE(ProjectileInfo) {}

ProjectileInfo& ProjectileInfo::SetBaseSkill(const Ref<BaseSkill>& skill) {
    baseSkill = skill;
    return *this;
}

ProjectileInfo& ProjectileInfo::SetAttacker(const Ref<BaseCharacterInfo>& unit) {
    baseCharacterInfo = unit;
    return *this;
}

ProjectileInfo& ProjectileInfo::SetTarget(const Ref<PvPUnit>& unit) {
    targetPvPChaInfo = unit;
    return *this;
}

void ProjectileInfo::ActiveAutoFalse(float delay, Action callback) {
    StartRoutine(CoActiveAutoFalse(delay, std::move(callback)));
}

Routine ProjectileInfo::CoActiveAutoFalse(float delay, Action callback) {
    co_await Seconds(delay);
    if (callback) {
        callback();
    }
    SetActive(false);
}

void ProjectileInfo::SetDelay(float delay, Action action) {
    Tween::After(this, delay, std::move(action));
}

void ProjectileInfo::OnDisable() {
    // Without the container there is no pool to ask, so the node is left alone.
    if (!ObjectPoolContainer::IsInstance()) {
        return;
    }
    if (const auto pools = ObjectPoolContainer::Instance(); pools->ContainsKey(node->Name())) {
        pools->Return(node);
        ResetForRecycle();
    } else {
        node->Destroy();
    }
}

}  // namespace asteron
