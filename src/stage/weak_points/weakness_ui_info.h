#pragma once

#include <string>

#include "engine/component.h"

namespace asteron {

class BaseCharacterInfo;

/// The target that shows on a weakened enemy for a moment; every tap on it is a hit.
class WeaknessUIInfo : public Component {
    COMPONENT(WeaknessUIInfo, Component);

public:
    /// Whether the enemy lives and its fight is running.
    static bool CanShowOn(const BaseCharacterInfo& enemy);

    void Init(const Ref<BaseCharacterInfo>& enemy);
    void OnButtonClick();
    void SetActiveWeaknessParticle(bool isActive);

    /// A marker is showing.
    bool isSpawn = false;

private:
    void OnDisable() override;

    Vector2 PointOnEnemy();
    void SetDefaultState();
    void SetMoveTweenOn();
    Routine CoActiveAutoFalse();

    Ref<BaseCharacterInfo> targetEnemyInfo;
    int pressStackCount = 0;
    Ref<Node> rectTr;
    Ref<Node> outerCircleTr;
    Ref<Node> outerArrowsImage;
    Ref<Node> weaknessParticleObj;
    /// Where the marker last sat on an enemy of that id, for when it shows no figure.
    std::string cachedEnemyId;
    Vector2 cachedWeekPos;
};

}  // namespace asteron
