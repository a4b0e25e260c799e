#pragma once

#include "engine/component.h"

namespace asteron {

class BaseCharacterInfo;
class BaseSkill;
class PvPUnit;

namespace S {
struct DamageStruct;
}

/// A hero's pooled shot, from "Prefabs/Projectile/<projectile_name>". Switching it off returns it to its pool.
class ProjectileInfo : public Component {
    COMPONENT(ProjectileInfo, Component);

public:
    ProjectileInfo& SetBaseSkill(const Ref<BaseSkill>& skill);
    ProjectileInfo& SetAttacker(const Ref<BaseCharacterInfo>& unit);
    ProjectileInfo& SetTarget(const Ref<PvPUnit>& unit);

    /// The node is still switched off when it is shot.
    virtual void Shot() {}
    /// In a PvP replay, with the hit that the simulation computed.
    virtual void Shot(const S::DamageStruct& /*damageStruct*/) {}

    /// Restores its first look, once it is back in the pool.
    virtual void ResetForRecycle() {}

    /// After `delay` seconds, calls `callback` if there is one and switches the projectile off.
    void ActiveAutoFalse(float delay, Action callback = {});

    /// Calls `action` after `delay` seconds, even when the projectile has been switched off by then.
    void SetDelay(float delay, Action action);

    /// The shooter and its active skill. A team change or a grade up can take either while the shot is in the air.
    Ref<BaseCharacterInfo> baseCharacterInfo;
    Ref<BaseSkill> baseSkill;
    Ref<PvPUnit> targetPvPChaInfo;

protected:
    void OnDisable() override;

private:
    Routine CoActiveAutoFalse(float delay, Action callback);
};

}  // namespace asteron
