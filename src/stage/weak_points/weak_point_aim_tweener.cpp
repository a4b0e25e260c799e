/*
 * Restarts two endless tweens, a turn and a blink, each time the sign is enabled.
 */
#include "engine/component.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kTurnDegrees = 359;
constexpr float kTurnSeconds = 1;
constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.3f;

}  // namespace

/// The turning, blinking sign that a hero's weak-point buff puts over the enemy.
class WeakPointAimTweener : public Component {
    COMPONENT(WeakPointAimTweener, Component);

    void OnEnable() override;

    Ref<SpriteRenderer> aimSpriteRenderer;
};

DESCRIBE(WeakPointAimTweener) {
    FIELDS(aimSpriteRenderer);
}

void WeakPointAimTweener::OnEnable() {
    const Ref<Node> sign = aimSpriteRenderer->node;
    // The fade runs on the renderer and the turn on its node, so both are cleared; otherwise each
    // enabling would add another pair.
    Tween::KillAll(aimSpriteRenderer);
    Tween::KillAll(sign);
    aimSpriteRenderer->SetColor(kWhite);
    sign->SetRotation(0);
    Tween::Rotate(sign, kTurnDegrees, kTurnSeconds).SetLoops(Tween::kForever);
    // Yoyo runs the fade back and forth, so one full blink takes 0.6 seconds.
    Tween::Fade(aimSpriteRenderer, kDimAlpha, kDimSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace asteron
