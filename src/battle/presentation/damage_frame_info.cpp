/*
 * Shows a number that flies away from a hit, fades and returns to its pool. Pop takes a frame;
 * Show, ShowHpPer or ShowShieldPer then choose its text and Look and hand them to Launch, which
 * resets the reused parts and starts the tweens. The end of the fade deactivates the frame, and
 * OnDisable stops the tweens, restores the alpha and gives the frame back. With numbers switched
 * off, the frame returns to the pool at once.
 */
#include "battle/presentation/damage_frame_info.h"

#include <array>

#include "base/format.h"
#include "base/prefs.h"
#include "base/random.h"
#include "base/runs.h"
#include "core/rules/short_text.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {

struct DamageFrameInfo::Look {
    /// The scale of the text, and the scale that the flying part swells to.
    float size = 1;
    float pulse = 1;
    Color color = kWhite;
    Color outline = kBlack;
    Gradient gradient{.isOn = false};
};

namespace {

using Look = DamageFrameInfo::Look;

constexpr Color kCyan{0, 1, 1};
constexpr Color kLemon = Color::Bytes(240, 240, 16);

// By `E::Attribute`: none, fire, nature, water.
constexpr std::array kEnemyHitLooks{
    Look{.size = 0.6f, .pulse = 0.8f},
    Look{.size = 0.8f, .outline = Color::Bytes(255, 50, 89)},
    Look{.size = 0.8f, .outline = Color::Bytes(0, 255, 102)},
    Look{.size = 0.8f, .outline = Color::Bytes(0, 150, 255)},
};
constexpr std::array kEnemyCriticalLooks{
    Look{.size = 0.7f, .outline = kRed, .gradient = {Color::Bytes(254, 193, 2), kLemon}},
    Look{.size = 0.7f, .gradient = {Color::Bytes(251, 0, 14), Color::Bytes(255, 132, 0)}},
    Look{.size = 0.7f, .gradient = {Color::Bytes(11, 255, 98), kLemon}},
    Look{.size = 0.7f, .gradient = {Color::Bytes(10, 155, 247), kLemon}},
};
constexpr float kSuperCriticalSize = 1.1f;
constexpr float kSuperCriticalPulse = 1.5f;
constexpr Look kHeroHitLook{.size = 0.8f, .color = Color::Bytes(255, 102, 0)};
constexpr Look kHeroCriticalLook{.pulse = 1.2f, .color = kRed};
constexpr float kPercentSize = 0.8f;

constexpr int kDamageMinTilt = -10;
constexpr int kPercentMinTilt = 10;
constexpr int kTiltLimit = 30;
constexpr float kDepth = -5;
constexpr float kPercentY = 0.4f;

// One way: the swell and the return together take 0.2 seconds.
constexpr float kPulseSeconds = 0.1f;
constexpr float kFlightSeconds = 0.7f;
// With the 0.3 seconds of fading, a damage number is gone after 0.9 seconds and a percentage after
// 1.9, long after the flight of 0.7 has ended.
constexpr float kDamageFadeDelay = 0.6f;
constexpr float kPercentFadeDelay = 1.6f;
constexpr float kFadeSeconds = 0.3f;

// The attribute matters for enemies alone and must be an index of the tables, as `at` throws
// beyond them. A critical fire hit has size 0.7 and pulse 1; a super critical one keeps its colors
// but gets 1.1 and 1.5.
Look LookOfHit(E::Target target, bool isCritical, bool isSuperCritical, E::Attribute attribute) {
    if (target != E::Target::Enemy) {
        return isCritical ? kHeroCriticalLook : kHeroHitLook;
    }
    Look look = (isCritical ? kEnemyCriticalLooks : kEnemyHitLooks).at(static_cast<size_t>(attribute));
    if (isCritical && isSuperCritical) {
        look.size = kSuperCriticalSize;
        look.pulse = kSuperCriticalPulse;
    }
    return look;
}

}  // namespace

DESCRIBE(DamageFrameInfo) {
    FIELDS(damageText, frameMoveTargetParentTr, frameMoveTargetTr, superCriticalBgImage, superCriticalMarkText);
}

void DamageFrameInfo::Init() {
    // Without a stored value the numbers are on; a value other than "on" turns them off.
    isShowDamageFont = Prefs::GetString("DamageFont", "on") == "on";
}

Ref<DamageFrameInfo> DamageFrameInfo::Pop() {
    return ObjectPoolContainer::Instance()->Pop("DamageFrame")->GetComponent<DamageFrameInfo>();
}

DamageFrameInfo& DamageFrameInfo::SetDirection(E::Direction direction) {
    // The direction stays on the frame when it goes back to the pool, so a caller that needs a
    // certain side sets it before showing.
    dir = direction;
    return *this;
}

void DamageFrameInfo::Show(const BigInteger& damage, E::Target target, Vector2 startPos, bool isCritical,
                           bool isSuperCritical, E::Attribute attribute) {
    if (ReturnIfSwitchedOff()) {
        return;
    }
    // Set for ordinary hits too, since a reused frame may still carry the marks of a super
    // critical one.
    SetActiveSuperCriticalUIGroup(isSuperCritical);
    Launch(ExtensionContainer::ToShortString(damage), LookOfHit(target, isCritical, isSuperCritical, attribute),
           startPos, kDamageMinTilt, kDamageFadeDelay);
}

// Takes just the x of the start; the height is fixed at kPercentY. An `hpPer` of 12 ends the text
// in "-12%".
void DamageFrameInfo::ShowHpPer(float hpPer, E::Target, Vector2 startPos) {
    ShowPercent(Format("{0} -{1}%", ToText("name_hp"), hpPer), kRed, startPos.x);
}

void DamageFrameInfo::ShowShieldPer(int shieldPer, E::Target, Vector2 startPos) {
    ShowPercent(Format("{0} -{1}%", ToText("text_shield"), shieldPer), kCyan, startPos.x);
}

void DamageFrameInfo::ShowPercent(const std::string& text, Color color, float x) {
    if (ReturnIfSwitchedOff()) {
        return;
    }
    SetActiveSuperCriticalUIGroup(false);
    Launch(text, {.size = kPercentSize, .color = color}, {x, kPercentY}, kPercentMinTilt, kPercentFadeDelay);
}

// True tells the caller to stop, because the frame has already been given back.
bool DamageFrameInfo::ReturnIfSwitchedOff() {
    if (!isShowDamageFont) {
        ObjectPoolContainer::Instance()->Return(node);
    }
    return !isShowDamageFont;
}

void DamageFrameInfo::SetActiveSuperCriticalUIGroup(bool isActive) {
    superCriticalBgImage->SetEnabled(isActive);
    superCriticalMarkText->SetActive(isActive);
}

void DamageFrameInfo::Launch(const std::string& text, const Look& look, Vector2 startPos, int minTilt,
                             float fadeDelay) {
    damageText->SetText(text);
    // Color, outline and gradient are written for each number, or those of the last one would
    // remain on a reused frame.
    damageText->SetColor(look.color);
    damageText->outline.color = look.outline;
    damageText->gradient = look.gradient;
    damageText->node->SetScale(look.size);

    // Tilt and mirror come before the tweens: the target is a child of this parent, and its
    // position is read once, when the flight starts below.
    frameMoveTargetParentTr->SetRotation(static_cast<float>(Random::Range(minTilt, kTiltLimit)));
    frameMoveTargetParentTr->SetScale({dir == E::Direction::Left ? -1.0f : 1.0f, 1});
    node->SetLocalPosition({startPos, kDepth});
    SetActive(true);

    const Ref<Node> flyingPart = superCriticalBgImage->node;
    // The last flight left this part at its target.
    flyingPart->ResetLocalPlacement();
    Tween::Scale(flyingPart, look.pulse, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
    Tween::Move(flyingPart, frameMoveTargetTr->Position(), kFlightSeconds).SetEase(Ease::OutCubic);
    alphaTweener = Tween::Value(this, 1.0f, 0.0f, kFadeSeconds, [this](float alpha) { SetAlpha(alpha); })
                       .SetDelay(fadeDelay)
                       .OnComplete([this] { SetActive(false); });
}

void DamageFrameInfo::SetAlpha(float alpha) {
    damageText->SetAlpha(alpha);
    superCriticalBgImage->SetAlpha(alpha);
    superCriticalMarkText->SetAlpha(alpha);
}

void DamageFrameInfo::OnDisable() {
    Tween::KillAll(superCriticalBgImage->node);
    // The fade is bound to this component and not to the flying part, so the call above does not
    // reach it.
    alphaTweener.Kill();
    // The fade ends at 0; without this the next number would start invisible.
    SetAlpha(1);
    if (ObjectPoolContainer::IsInstance()) {
        ObjectPoolContainer::Instance()->Return(node);
    }
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(DamageFrameInfo::isShowDamageFont);

}  // namespace

}  // namespace asteron
