#include "base/random.h"
#include "engine/component.h"
#include "engine/graphics/graphic.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr float kMinSpeed = 0.4f;
constexpr float kMaxSpeed = 1;

}  // namespace

/// A pooled puff of the boss fight: it fades in and out while it drifts to the left.
class DustTweener : public Component {
    COMPONENT(DustTweener, Component);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Ref<Graphic> targetImage;
    /// The alpha at either end and at the peak, and the seconds of each fade.
    float from = 0;
    float to = 1;
    float time = 1;
    float speed = 0;
};

DESCRIBE(DustTweener) {
    FIELDS(targetImage);
    PROPERTIES(from, to, time);
}

void DustTweener::OnEnable() {
    speed = Random::Range(kMinSpeed, kMaxSpeed);
    Tween::KillAll(targetImage);
    targetImage->SetAlpha(from);
    Tween::Fade(targetImage, to, time).OnComplete([this] {
        Tween::Fade(targetImage, from, time).OnComplete([this] { SetActive(false); });
    });
}

void DustTweener::Update() {
    const Ref<Node> puff = targetImage->node;
    puff->SetLocalX(puff->LocalPosition().x - speed * Time::Delta());
}

void DustTweener::OnDisable() {
    Tween::KillAll(targetImage);
    if (ObjectPoolContainer::IsInstance()) {
        ObjectPoolContainer::Instance()->Return(node);
    }
}

}  // namespace asteron
