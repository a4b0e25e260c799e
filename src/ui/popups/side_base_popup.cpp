/*
 * Animates the panel and its shadow together, with isClosing as the guard that lets the closing
 * sequence start once.
 */
#include "ui/popups/side_base_popup.h"

#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kHiddenX = -1000;
constexpr float kShadowAlpha = 0.5f;
constexpr float kShadowSeconds = 0.3f;
constexpr float kEnterSeconds = 0.35f;
constexpr float kExitSeconds = 0.3f;

/// A wide panel has further to go.
float HiddenX(const Node& panel) {
    // Both values are negative, so the minimum is the further one: a panel 600 wide hides at
    // -1000, one 1400 wide at -1400.
    return std::min(kHiddenX, -panel.Size().x);
}

}  // namespace

DESCRIBE(SideBasePopup) {
    FIELDS(ownerRt, shadowImage);
    HANDLERS(OnExit);
}

void SideBasePopup::OnEnter() {
    shadowImage->SetAlpha(0);
    Tween::Fade(shadowImage, kShadowAlpha, kShadowSeconds);
    ownerRt->SetAnchoredPosition({HiddenX(*ownerRt), 0});
    Tween::AnchoredX(ownerRt, 0, kEnterSeconds).SetEase(Ease::InOutBack);
}

void SideBasePopup::OnExit() {
    // The exchange sets the flag and returns its old value, so only the first call gets past.
    if (std::exchange(isClosing, true)) {
        return;
    }
    LeaveStack();
    Tween::Fade(shadowImage, 0, kShadowSeconds);
    Tween::AnchoredX(ownerRt, HiddenX(*ownerRt), kExitSeconds).SetEase(Ease::InOutQuart).OnComplete([this] {
        FinishClosing();
        onExitCallBack();
    });
}

}  // namespace asteron
