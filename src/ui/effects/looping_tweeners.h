#pragma once

#include "engine/component.h"

namespace asteron {

class Graphic;

/// The mark that announces a boss: it swells and fades once a second.
class BossOnTweener : public Component {
    COMPONENT(BossOnTweener, Component);

    void OnEnable() override;
    void OnDisable() override;
    void ShowAtRest();
    Routine CoTween();

    Ref<Graphic> image;
    float startDelay = 0;
};

/// A marker that bobs over a figure in the world.
class MarkerTweener : public Component {
    COMPONENT(MarkerTweener, Component);

    void OnEnable() override;
    void OnDisable() override;
};

/// An arrow that bobs between its parent's pivot and `endValue` above it, taking `duration` seconds each way.
class ArrowUITweener : public Component {
    COMPONENT(ArrowUITweener, Component);

    void OnEnable() override;

    float endValue = 0;
    float duration = 0;
};

}  // namespace asteron
