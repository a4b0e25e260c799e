#pragma once

#include <array>
#include <string>

#include "engine/component.h"

namespace asteron {

class Animator;

/// One of the small fry that hop around the deal rank's boss, from the pool "TweenEnemy". It neither hits nor is hit.
class DealRankTweenEnemyInfo : public Component {
    COMPONENT(DealRankTweenEnemyInfo, Component);

public:
    static constexpr std::array<Vector3, 5> defaultPosArray{
        Vector3{2.68f, -2.9f, -0.0347f}, Vector3{3.44f, -4.1f, -0.035f}, Vector3{5.29f, -3.77f, -0.035f},
        Vector3{6.3f, -3.04f, -0.0346f}, Vector3{7.79f, -4.03f, -0.0351f}};

    void Init(const std::string& controllerName, int posIndex);
    void SetDieAction(Action action) { dieAction = std::move(action); }
    void DieDirection();

private:
    void OnDisable() override;
    void ResetLook();
    Routine CoCheckAnimState();
    Routine CoAttackPose();

    Ref<Animator> animator;
    Ref<Node> spriteTr;
    Ref<Node> rotateParentTr;
    Ref<Node> shadowObj;
    Ref<Node> smokeParticle;
    Action dieAction;
};

}  // namespace asteron
