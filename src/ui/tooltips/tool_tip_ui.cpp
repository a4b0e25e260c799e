/*
 * Places a tooltip's bubble beside an element, grows it and removes it at a later touch. `Active`
 * measures where the element is on the screen, and the quarter it lies in decides both the pivot
 * and the offset. `Update` then waits for a press or Escape and leaves the decision to `OnClose`.
 */
#include "ui/tooltips/tool_tip_ui.h"

#include "engine/canvas/input.h"
#include "engine/layout/describe.h"
#include "engine/screen.h"

namespace asteron {
namespace {

/// For an element in the lower left; mirrored for the other quarters.
constexpr Vector2 kBubbleOffset{-19, 13};
constexpr float kGrowSeconds = 0.2f;

}  // namespace

DESCRIBE(ToolTipUI) {
    FIELDS(goRoot, bodyRectTransform);
}

ToolTipUI& ToolTipUI::Active(const Ref<Node>& spawn, const Ref<Node>& content) {
    if (!spawn || !content) {
        return *this;
    }
    spawnTr = spawn;
    // Must come before `SetPivot` and `SetPosition`, which both read `screenPos`.
    screenPos = GetScreenPos();
    openedFrame = Time::FrameCount();
    SetPivot();
    SetPosition();
    content->SetParent(goRoot);
    content->SetScale(1);
    content->SetRotation(0);
    OnActionMove();
    return *this;
}

Vector2 ToolTipUI::GetScreenPos() const {
    const Rect view = Screen::WorldRect();
    // In a view 10 units high on a screen of 1920 pixels a unit is 192 pixels, so an element 2
    // units above the lower edge is at 384. The same factor serves both axes.
    return (spawnTr->Position().Flat() - view.min) * (Screen::Size().y / view.Size().y);
}

ToolTipUI::PivotX ToolTipUI::GetPivotX() const {
    return screenPos.x < Screen::Size().x / 2 ? PivotX::LEFT : PivotX::RIGHT;
}

ToolTipUI::PivotY ToolTipUI::GetPivotY() const {
    return screenPos.y < Screen::Size().y / 2 ? PivotY::BOTTOM : PivotY::TOP;
}

void ToolTipUI::OnClose() {
    // Walks from the selected node up through its parents; content based on `BaseToolTipUI` on
    // that path keeps the tooltip open.
    for (Ref<Node> touched = Input::Selected(); touched; touched = touched->Parent()) {
        if (touched->GetComponent<BaseToolTipUI>()) {
            return;
        }
    }
    SetActive(false);
    node->Destroy();
}

void ToolTipUI::SetPivot() {
    // The enumeration values serve as coordinates: LEFT and BOTTOM are 0, RIGHT and TOP are 1.
    // Their order must not change.
    bodyRectTransform->SetPivot({static_cast<float>(GetPivotX()), static_cast<float>(GetPivotY())});
}

void ToolTipUI::SetPosition() {
    // For an element in the upper right both signs are -1, which turns the offset of (-19, 13)
    // into (19, -13).
    const Vector2 side{GetPivotX() == PivotX::LEFT ? 1.0f : -1.0f, GetPivotY() == PivotY::BOTTOM ? 1.0f : -1.0f};
    bodyRectTransform->SetLocalPosition(kBubbleOffset * side);
    node->SetPosition(spawnTr->Position());
    node->SetRotation(0);
}

void ToolTipUI::OnActionMove() {
    node->SetScale(0);
    SetActive(true);
    tweener = Tween::Scale(node, 1, kGrowSeconds);
}

// The touch that opened it does not close it.
void ToolTipUI::Update() {
    if (Time::FrameCount() != openedFrame && (Input::WasPointerPressed() || Input::WasKeyPressed(Key::Escape))) {
        OnClose();
    }
}

}  // namespace asteron
