#pragma once

#include <vector>

#include "base/color.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

/// One die of the bingo board.
class CostumeBadgeDice : public Component {
    COMPONENT(CostumeBadgeDice, Component);

public:
    /// Shows the face of a value, where 0 is not rolled yet. A marked die tumbles first.
    void Init(int value);

    /// The rolling mark: set when its line is rolled, and cleared when the die has come to rest.
    bool isPlay = false;

private:
    void OnDisable() override { isPlay = false; }
    Routine CoPlayAnimation(int value);
    void ShowFace(int value);

    Ref<Node> goAnimRoot;
    std::vector<Ref<Node>> goAnimArray;
    Ref<Node> goDiceRoot;
    std::vector<Ref<Node>> goDiceArray;
    Ref<Node> goEffectRoot;
    Prefab goEffect;

    /// The real seconds of a frame, and the passes through the frames.
    float time = 0.01f;
    int loop_origin = 2;
};

/// Puts a copy of an effect in the middle of a node, with all its particles in one colour.
void PlayTintedEffect(const Prefab& effect, const Ref<Node>& parent, Color color);

}  // namespace asteron
