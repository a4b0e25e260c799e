/*
 * Gives the equipment views a shared press effect, growth arrow and notice dot.
 */
#include "items/popup/equip_look.h"

#include "engine/tween/tween.h"
#include "ui/notices/notice_manager.h"

namespace asteron::Equip {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.1f;
constexpr float kBobHeight = 15;
constexpr float kBobSeconds = 1;

}  // namespace

void ScalePressed(const Ref<Node>& button, bool isPressed) {
    Tween::Scale(button, isPressed ? kPressedScale : 1, kPressSeconds).SetEase(Ease::OutBack);
}

void Bob(const Ref<Node>& arrow, float fromY) {
    arrow->SetLocalY(fromY);
    // Views call this again as they redraw; without the kill, endless tweens would pile up.
    Tween::KillAll(arrow);
    Tween::LocalMoveY(arrow, kBobHeight, kBobSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void DrawSeenDot(const Ref<Node>& dot, NType kind, bool isSelected) {
    const auto notice = NoticeManager::GetNoti(kind);
    // The dot's active state comes from the previous draw, so a dot that was not showing is not
    // checked.
    if (notice && dot->IsActiveSelf() && isSelected) {
        notice->Check();
    }
    dot->SetActive(notice && notice->IsValid());
}

}  // namespace asteron::Equip
