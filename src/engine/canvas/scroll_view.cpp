/*
 * Moves a content node behind a mask, with a single offset along one axis as its position. The
 * content is prepared once, on first use, so that its anchored position is zero at the start; the
 * offset is read from and written to that position. A drag sets the offset directly while the late
 * update measures its speed, and after release `Glide` spends that speed and springs back from
 * beyond the ends. `Limits` rearranges the content before it answers, and the derived views
 * replace it, `Glide` or `ChooseContent` to change the behaviour.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/layout_item.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

// Canvas units that one notch scrolls.
constexpr float kWheelStep = 120;

/// The share of the speed that is left after a second of gliding, and the speed at which it ends.
constexpr float kGlideRetention = 0.05f;
constexpr float kRestingSpeed = 20;

/// How much of a drag beyond an end the content follows, and how fast it comes back, per second.
constexpr float kOverdragShare = 0.35f;
constexpr float kSpringRate = 14;

/// How fast the measured speed follows the pointer, per second.
constexpr float kSpeedTracking = 20;
// Distance in canvas units at which the content counts as being at its end and a spring as
// finished.
constexpr float kNearEnough = 0.5f;

}  // namespace

DESCRIBE(ScrollView) {
    OPTIONAL_FIELDS(scrollContent);
    PROPERTIES(direction, scrollable, centred);
}

void ScrollView::Awake() {
    Content();
}

void ScrollView::OnDisable() {
    velocity = 0;
    isSpringing = false;
}

Ref<Node> ScrollView::Content() {
    if (!isContentPrepared) {
        // Set before the preparing, so that a call to `Content` during it does not start it again.
        isContentPrepared = true;
        PrepareContent();
    }
    return scrollContent;
}

Ref<Node> ScrollView::ChooseContent() {
    for (const auto& child : node->ChildNodes()) {
        if (Arrangement::JoinsGroup(*child) || child->GetComponent<LayoutGroup>()) {
            return child.get();
        }
    }
    return Node::Create("Content", node);
}

// Reads what it needs of the content's own layout before new anchors replace it, since the size
// and stretching depend on the old ones.
void ScrollView::PrepareContent() {
    if (!GetComponent<Mask>()) {
        node->AddComponent<Mask>();
    }
    if (!scrollContent) {
        scrollContent = ChooseContent();
    }
    const Axis along = ScrollAxis();
    const Axis across = Across(along);
    const bool isVertical = along == kVertical;
    Vector2 size;
    // A stretched node's size delta is relative to its parent and says nothing about a length, so
    // it is left at zero.
    if (!Arrangement::IsStretched(*scrollContent, along)) {
        size.*along = scrollContent->SizeDelta().*along;
    }
    if (!Arrangement::HasOwnSize(*scrollContent, along)) {
        LayoutItem::Of(*scrollContent)->SetFit(isVertical ? Fit::height : Fit::width);
    }
    // Anchor and pivot share this point, the top middle or the left middle, which makes a position
    // of zero the start.
    const Vector2 start = isVertical ? Vector2{0.5f, 1} : Vector2{0, 0.5f};
    Vector2 spread;
    // Without a breadth of its own the content spans the view: a vertical one gets anchors from
    // (0, 1) to (1, 1).
    spread.*across = Arrangement::HasOwnSize(*scrollContent, across) ? 0 : 0.5f;
    size.*across = scrollContent->SizeDelta().*across;
    scrollContent->SetAnchors(start - spread, start + spread);
    scrollContent->SetPivot(start);
    scrollContent->SetSizeDelta(size);
    scrollContent->SetAnchoredPosition({});
}

float ScrollView::Offset() {
    const Vector2 position = Content()->AnchoredPosition();
    // Scrolling on moves the content up, where y grows, or left, where x shrinks; hence the sign.
    return ScrollAxis() == kVertical ? position.y : -position.x;
}

void ScrollView::MoveContent(float offset) {
    Vector2 position = Content()->AnchoredPosition();
    position.*ScrollAxis() = ScrollAxis() == kVertical ? offset : -offset;
    scrollContent->SetAnchoredPosition(position);
}

void ScrollView::SetOffset(float offset) {
    const Range limits = Limits();
    velocity = 0;
    isSpringing = false;
    MoveContent(std::clamp(offset, limits.min, limits.max));
}

float ScrollView::NormalizedPosition() {
    const Range limits = Limits();
    // Content without room to scroll counts as being at its start, which is 1 vertically and 0
    // horizontally. With limits of 0 and 400, an offset of 100 gives 0.75 vertically.
    const float fraction = limits.max > limits.min ? (Offset() - limits.min) / (limits.max - limits.min) : 0;
    return ScrollAxis() == kVertical ? 1 - fraction : fraction;
}

void ScrollView::SetNormalizedPosition(float position) {
    const Range limits = Limits();
    SetOffset(Lerp(limits.min, limits.max, ScrollAxis() == kVertical ? 1 - position : position));
}

bool ScrollView::IsAtEnd() {
    return Offset() >= Limits().max - kNearEnough;
}

void ScrollView::ScrollTo(const Ref<Node>& target) {
    Arrangement::Rebuild(Content());
    SetOffset(OffsetThatCentres(*target));
}

// Expects the content itself or a node below it, already arranged, and does not clamp the result.
// A centre 500 below the content's top in a view of 300 gives 500 - 150 = 350.
float ScrollView::OffsetThatCentres(const Node& target) {
    // Climbing by local transforms keeps this right while a popup is still growing from nothing.
    Vector2 point = target.LocalRect().Center();
    for (const Node* inner = &target; inner != Content().Get(); inner = &*inner->Parent()) {
        point = inner->LocalTransformIn(inner->Parent()->LocalRect()).Apply(point);
    }
    return (ScrollAxis() == kVertical ? -point.y : point.x) - ViewLength() / 2;
}

ScrollView::Range ScrollView::Limits() {
    Arrangement::Rebuild(Content());
    const float beyond = scrollContent->Size().*ScrollAxis() - ViewLength();
    if (centred && beyond < 0) {
        // Equal limits pin the content: 200 in a view of 300 rests at -50, which leaves 50 free on
        // both sides.
        return {beyond / 2, beyond / 2};
    }
    return {0, std::max(beyond, 0.0f)};
}

bool ScrollView::WantsDrag(Vector2 dragDirection) const {
    if (!scrollable) {
        return false;
    }
    // A drag across its axis is left to an enclosing view that scrolls that way.
    const bool isAlong = std::abs(dragDirection.*ScrollAxis()) >= std::abs(dragDirection.*Across(ScrollAxis()));
    // With no scroll view further out, a drag in any direction is accepted.
    const Ref<ScrollView> outer = node->Parent() ? node->Parent()->GetComponentInParent<ScrollView>() : nullptr;
    return isAlong || !outer;
}

float ScrollView::Travel(Vector2 point) const {
    return ScrollAxis() == kVertical ? ToLocal(point).y : -ToLocal(point).x;
}

void ScrollView::OnBeginDrag(Vector2 point) {
    isDragged = true;
    velocity = 0;
    offsetLastFrame = Offset();
    // Ties the offset to the pointer, so the content does not jump when the drag begins. An offset
    // of 100 at travel 250 stores -150, and travel 280 then asks for 130.
    offsetAtTravelZero = Offset() - Travel(point);
}

void ScrollView::OnDrag(Vector2 point) {
    const Range limits = Limits();
    const float wanted = offsetAtTravelZero + Travel(point);
    // Inside the limits both ends of the blend are the same. With an end at 400, a wanted 500
    // shows as 435.
    MoveContent(Lerp(std::clamp(wanted, limits.min, limits.max), wanted, kOverdragShare));
}

void ScrollView::OnEndDrag() {
    isDragged = false;
    // Set after every drag; `Glide` drops it when the content is not beyond an end.
    isSpringing = true;
}

bool ScrollView::OnWheel(float notches) {
    if (!scrollable || Limits().max == 0) {
        // Leaves the wheel to the next handler above.
        return false;
    }
    SetOffset(Offset() - notches * kWheelStep);
    return true;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (isDragged && seconds > 0) {
        // Blending evens out jerky pointer movement. A frame of 0.02 seconds takes 40 percent of
        // the new speed, and the cap at 1 keeps a long frame from overshooting.
        velocity = Lerp(velocity, (Offset() - offsetLastFrame) / seconds, std::min(seconds * kSpeedTracking, 1.0f));
        offsetLastFrame = Offset();
    } else if (!isDragged && scrollable) {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    const Range limits = Limits();
    const float offset = Offset() + velocity * seconds;
    const float inside = std::clamp(offset, limits.min, limits.max);
    // Judged by where the content is now, before this frame's step, so gliding into an end stops
    // there without a spring.
    isSpringing = isSpringing && std::abs(Offset() - std::clamp(Offset(), limits.min, limits.max)) > kNearEnough;
    MoveContent(isSpringing ? Lerp(inside, Offset(), std::exp(-kSpringRate * seconds)) : inside);

    // The power makes the slowing independent of the frame rate: 1000 falls to about 224 after
    // half a second.
    velocity *= std::pow(kGlideRetention, seconds);
    if (offset != inside || std::abs(velocity) < kRestingSpeed) {
        velocity = 0;
    }
}

}  // namespace asteron
