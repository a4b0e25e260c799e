#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/layout/prefab.h"
#include "items/costumes/costume_state.h"

namespace asteron {

class Text;

/// A costume's growth option, and the reel that spins in its place until the server has rolled a new one.
class CostumeGrowthReel : public Component {
    COMPONENT(CostumeGrowthReel, Component);

public:
    /// Ends any spin and writes the present option.
    void Apply(const CostumeState& shown);

    void OnGrowthDirection();
    /// The reel comes to rest on the option that the costume has by then.
    void OnStopGrowthDirection() { isStopDirection = true; }
    bool IsPlayingDirection() const { return isPlayingDirection; }

private:
    Routine CoGrowthDirection();
    void MoveDown(float distance);
    void UpdateSnapItem();
    void ClearEffect();

    Ref<Text> label_Growth;
    Ref<Node> snapScroll;
    Prefab go_Prefab;
    Ref<Node> go_Root;
    Prefab go_Effect;
    Ref<Node> go_EffectRoot;

    CostumeState costume;
    std::vector<Ref<Text>> panels;
    Ref<Node> go_EffectClone;
    bool isPlayingDirection = false;
    bool isStopDirection = false;
};

}  // namespace asteron
