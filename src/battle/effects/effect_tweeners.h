#pragma once

#include <string>

#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Graphic;
class Image;
class Text;

/// A pooled coin or item that bounces out of an enemy once it is switched on, and then flies to a counter or fades.
class CoinTweener : public Component {
    COMPONENT(CoinTweener, Component);

public:
    /// A world position, for this flight only.
    CoinTweener& SetMoveTargetPos(Vector3 position);
    CoinTweener& SetImage(Sprite sprite);
    CoinTweener& SetDisableAction(Action action);

    /// Runs once, when the coin is next switched off.
    Action disableAction;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Leave();

    Ref<Image> iconImage;
    Ref<Node> imageTr;
    Vector3 moveTargetPos;
    bool isMoveTargetPos = false;
};

/// A soul that flies from where it was put to a hero's head and shrinks away.
class SoulTweener : public Component {
    COMPONENT(SoulTweener, Component);

public:
    SoulTweener& SetTweenTarget(const Ref<Node>& target);
    void Shot();

private:
    Ref<Node> targetTr;
};

/// A healing text that floats up from a hero.
class RecoveryHpEffectTweener : public Component {
    COMPONENT(RecoveryHpEffectTweener, Component);

public:
    RecoveryHpEffectTweener& SetSpText(std::string value);
    void Show();

private:
    Ref<Text> spText;
};

/// Fades a graphic from one alpha to another while its node is active, by default back and forth for ever.
class AlphaTweener : public Component {
    COMPONENT(AlphaTweener, Component);

    void OnEnable() override;
    void OnDisable() override;

    Ref<Graphic> targetImage;
    float from = 0;
    float to = 0;
    /// Seconds each way.
    float time = 0;
    bool isLoop = true;
};

}  // namespace asteron
