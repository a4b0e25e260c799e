/*
 * Plays short tweened effects: a coin that bounces and leaves, a soul that flies to a target, a
 * healing text that rises, and a graphic whose alpha swings. The coin and the alpha fade start
 * when enabled and kill their tweens when disabled, while the soul and the text wait for an
 * explicit call. The coin's target and callback last for one flight: OnDisable clears them before
 * the node goes back to its pool.
 */
#include "battle/effects/effect_tweeners.h"

#include "base/random.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr float kCoinMinSpinSeconds = 0.1f;
constexpr float kCoinMaxSpinSeconds = 0.2f;
constexpr float kCoinScatter = 1.5f;
constexpr float kCoinFall = 2;
constexpr float kCoinMinJump = 2;
constexpr float kCoinMaxJump = 3;
constexpr float kCoinMinJumpSeconds = 0.4f;
constexpr float kCoinMaxJumpSeconds = 0.5f;
/// The second bounce, as shares of the first.
constexpr float kBounceHeight = 0.3f;
constexpr float kBounceLength = 0.5f;
constexpr float kCoinRestSeconds = 0.5f;
constexpr float kCoinLeaveSeconds = 0.4f;

constexpr Vector3 kSoulOverFeet{0, 3.2f};
constexpr float kSoulSeconds = 0.5f;

constexpr float kHealRise = 50;
constexpr float kHealRiseSeconds = 1;
constexpr float kHealFadeDelay = 0.7f;
constexpr float kHealFadeSeconds = 0.5f;

}  // namespace

DESCRIBE(CoinTweener) {
    FIELDS(imageTr);
    OPTIONAL_FIELDS(iconImage);
}

CoinTweener& CoinTweener::SetMoveTargetPos(Vector3 position) {
    moveTargetPos = position;
    isMoveTargetPos = true;
    return *this;
}

CoinTweener& CoinTweener::SetImage(Sprite sprite) {
    iconImage->SetSprite(sprite);
    return *this;
}

CoinTweener& CoinTweener::SetDisableAction(Action action) {
    disableAction = std::move(action);
    return *this;
}

void CoinTweener::OnEnable() {
    // It keeps its size whether its pool lies in the world or on a canvas.
    if (const Ref<Node> parent = node->Parent()) {
        // The length of the parent's x axis is its scale in the world: under a canvas scaled to
        // 0.01 the coin takes 100, and the product is 1.
        node->SetScale(1 / parent->WorldTransform().xAxis.Length());
    }
    // The last flight's spin was killed in mid-swing, so the width may have been left anywhere
    // between 0 and 1.
    imageTr->SetScale(1);
    Tween::ScaleX(imageTr, 0, Random::Range(kCoinMinSpinSeconds, kCoinMaxSpinSeconds))
        .SetLoops(Tween::kForever, LoopType::Yoyo);

    const float moveX = Random::Range(-kCoinScatter, kCoinScatter);
    const float power = Random::Range(kCoinMinJump, kCoinMaxJump);
    const float seconds = Random::Range(kCoinMinJumpSeconds, kCoinMaxJumpSeconds);
    const Vector3 landing = node->Position() + Vector3(moveX, -kCoinFall);
    // The second hop carries on in the same direction. A first jump 1 to the side, 2 high and 0.4
    // seconds long is followed by one of 0.5, 0.6 high, in 0.2 seconds.
    const Vector3 rest = landing + Vector3(moveX * kBounceLength, 0);
    Tween::Sequence(node)
        .Append(Tween::Jump(node, landing, power, 1, seconds))
        .Append(Tween::Jump(node, rest, power * kBounceHeight, 1, seconds * kBounceLength))
        .OnComplete([this] { Leave(); });
}

void CoinTweener::Leave() {
    // The target is read only now, after the bounces, so it may still be set while the coin is in
    // the air. With neither target nor icon, the coin stays on until something else switches it
    // off.
    if (!isMoveTargetPos && !iconImage) {
        return;
    }
    Tween leaving = isMoveTargetPos ? Tween::Move(node, moveTargetPos, kCoinLeaveSeconds)
                                    : Tween::Fade(iconImage, 0, kCoinLeaveSeconds);
    leaving.SetDelay(kCoinRestSeconds).OnComplete([this] { SetActive(false); });
}

void CoinTweener::OnDisable() {
    if (iconImage) {
        // The fade runs on the image and not on the node, so it is killed separately; without the
        // reset of alpha a faded coin would come back invisible.
        Tween::KillAll(iconImage);
        iconImage->SetAlpha(1);
    }
    isMoveTargetPos = false;
    Tween::KillAll(node);
    Tween::KillAll(imageTr);
    // The callback is taken out of the member before it runs, so it cannot run twice, and one that
    // it sets for the next flight is kept.
    if (const Action action = std::exchange(disableAction, {})) {
        action();
    }
    if (ObjectPoolContainer::IsInstance()) {
        ObjectPoolContainer::Instance()->Return(node);
    }
}

DESCRIBE(SoulTweener) {}

SoulTweener& SoulTweener::SetTweenTarget(const Ref<Node>& target) {
    targetTr = target;
    return *this;
}

void SoulTweener::Shot() {
    SetActive(true);
    // The target's place is read once: the soul does not follow a hero who moves on. A target must
    // have been set before.
    Tween::Move(node, targetTr->Position() + kSoulOverFeet, kSoulSeconds).SetEase(Ease::InQuad);
    // The scale is captured before the shrinking begins and put back at the end; otherwise the
    // next shot would start at size 0.
    Tween::Scale(node, 0, kSoulSeconds).SetEase(Ease::InBack).OnComplete([this, scale = node->Scale()] {
        node->SetScale(scale);
        SetActive(false);
    });
}

DESCRIBE(RecoveryHpEffectTweener) {
    FIELDS(spText);
}

RecoveryHpEffectTweener& RecoveryHpEffectTweener::SetSpText(std::string value) {
    spText->SetText(std::move(value));
    return *this;
}

void RecoveryHpEffectTweener::Show() {
    SetActive(true);
    spText->outline.isOn = true;
    // An earlier showing left the text raised and transparent, so both are reset first.
    spText->node->SetAnchoredPosition({});
    spText->SetAlpha(1);
    Tween::AnchoredY(spText->node, kHealRise, kHealRiseSeconds).SetEase(Ease::OutQuart).OnComplete([this] {
        spText->outline.isOn = false;
    });
    // The fade runs from 0.7 to 1.2 seconds and so outlasts the rise, which ends at 1.
    Tween::Fade(spText, 0, kHealFadeSeconds).SetDelay(kHealFadeDelay);
}

DESCRIBE(AlphaTweener) {
    FIELDS(targetImage);
    PROPERTIES(from, to, time, isLoop);
}

void AlphaTweener::OnEnable() {
    Tween::KillAll(targetImage);
    targetImage->SetAlpha(from);
    Tween::Fade(targetImage, to, time).SetLoops(isLoop ? Tween::kForever : 1, LoopType::Yoyo);
}

void AlphaTweener::OnDisable() {
    Tween::KillAll(targetImage);
}

}  // namespace asteron
