#pragma once

#include <vector>

#include "battle/units/base_character_info.h"
#include "engine/tween/tween.h"
#include "skills/framework/projectile_info.h"

namespace asteron {

class SpriteRenderer;

namespace S {
struct SkillPassiveStruct;
}

/// The rules that every hero's projectile follows. A shot whose hero leaves the team in mid-flight hits nobody.
class HeroProjectile : public ProjectileInfo {
    COMPONENT(HeroProjectile, ProjectileInfo);

protected:
    /// How long a shot stays after its hit or its flight, how far one flies on that has missed, and how long a picture
    /// takes to fade after its hit.
    static constexpr float kLingerSeconds = 1;
    static constexpr float kMissDistance = 15;
    static constexpr float kFadeSeconds = 0.4f;

    /// A point where the enemy stands, at a height of that range.
    static Vector3 AimPoint(float minY = -1, float maxY = -1);

    /// That far from the shooter's feet.
    Vector3 LaunchPoint(Vector2 offset) const;

    /// Places the projectile and switches it on.
    void Launch(Vector3 position);

    /// Moves it straight there at that many units a second.
    Tween FlyTo(Vector3 point, float unitsPerSecond) const;

    /// The current enemy, or none.
    Ref<BaseCharacterInfo> Target() const;
    bool IsBaseSkillCasting() const;

    /// One of the shooter's hits, scaled by its active skill's "attack" action.
    Hit RollSkillHit(const Ref<BaseCharacterInfo>& target) const;
    void DealNormalHit(const Ref<BaseCharacterInfo>& target, Vector3 point, bool isIgnoreDefence = false) const;

    /// The first attack passive of the shooter's third skill, or null; and a roll of its chance.
    const S::SkillPassiveStruct* ThirdSkillPassive() const;
    bool RollThirdSkill() const;

    /// Tells the shooter's skills of the attack, if it has a third skill.
    void TriggerAttack() const;

    /// Shows a part and leaves it where it is while the projectile goes on. `End` takes it back.
    void ShowDetached(const Ref<Node>& part);

    /// Switches the projectile off after that many seconds, whole again.
    void End(float delay = kLingerSeconds);

    /// Units a second.
    float speed = 20;

private:
    struct DetachedPart {
        Ref<Node> part;
        Ref<Node> parent;
        Vector3 localPosition;
        Vector2 scale;
    };

    std::vector<DetachedPart> detachedParts;
};

}  // namespace asteron
