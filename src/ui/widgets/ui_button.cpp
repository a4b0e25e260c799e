/*
 * Shrinks a button while it is held and redraws its targets as enabled or disabled. Awake routes
 * press and release into OnEvent, which tweens the node's scale, while UpdateState records the
 * state and repaints targetObjArray. The two work apart: a redraw as disabled does not itself make
 * the button uninteractable.
 */
#include "ui/widgets/ui_button.h"

#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/atlas_container.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr float kPressSeconds = 0.1f;

}  // namespace

DESCRIBE(UIButton) {
    OPTIONAL_FIELDS(targetObjArray);
    PROPERTIES(isUseTween, tweenScale, enable_img, dis_enable_img, enable_color, dis_enable_color);
}

void UIButton::Awake() {
    Button::Awake();
    onPress.Add([this] { OnEvent(true); });
    onRelease.Add([this] { OnEvent(false); });
}

void UIButton::OnEvent(bool isPressed) {
    // A button that was switched off while it was held still has to grow back.
    if (isUseTween && (IsInteractable() || (!isPressed && node->Scale().x < 1))) {
        Tween::Scale(node, isPressed ? tweenScale : 1, kPressSeconds).SetEase(Ease::OutBack);
    }
}

void UIButton::UpdateState(State state) {
    curState = state;
    const Color color = state == State::ENABLE ? enable_color : dis_enable_color;
    const std::string& spriteName = state == State::ENABLE ? enable_img : dis_enable_img;
    // An empty name gives an empty sprite, which fails the check in the loop, so the targets keep
    // their sprite and change colour alone.
    const Sprite sprite = spriteName.empty() ? Sprite() : AtlasContainer::GetSprite(E::AtlasType::RenewUI, spriteName);
    for (const Ref<Node>& target : targetObjArray) {
        UIUtil::SetColor(target->GetComponent<Image>(), color);
        UIUtil::SetColor(target->GetComponent<Text>(), color);
        if (sprite) {
            UIUtil::SetSprite(target->GetComponent<Image>(), sprite);
        }
    }
}

}  // namespace asteron
