/*
 * Turns free scrolling into steps between pages. Drags, the wheel and direct calls all end in
 * `GoToPage`, which clamps and signals the page number but moves nothing; `Glide` then carries the
 * content to that page over the following frames. Offsets come from centring a page in the view,
 * so the strip rests between the centres of its first and last page.
 */
#include "engine/canvas/page_scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/layout_group.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

/// How fast it closes in on its page, per second.
constexpr float kSnapRate = 14;

/// A flick counts as this much more dragging at its speed.
constexpr float kFlickSeconds = 0.15f;

}  // namespace

DESCRIBE(PageScroller) {
    SIGNALS(onPageChanged);
    HANDLERS(NextPage, PreviousPage);
}

void PageScroller::GoToPage(int index) {
    const int page = std::clamp(index, 0, std::max(PageCount() - 1, 0));
    if (std::exchange(currentPage, page) != page) {
        onPageChanged(page);
    }
}

void PageScroller::OnEndDrag() {
    // Worked out first, because `SetOffset` below zeroes the velocity. At 1000 units a second the
    // aim lies 150 units ahead.
    const float aim = Offset() + velocity * kFlickSeconds;
    ScrollView::OnEndDrag();
    // Brings an overdragged strip back inside the limits and clears the springing that the base
    // call has just set.
    SetOffset(Offset());
    if (PageCount() > 0) {
        GoToPage(PageNearest(aim));
    }
}

bool PageScroller::OnWheel(float notches) {
    // Moves one page however many notches come in: -3 gives one page forward, 2 gives one back.
    GoToPage(currentPage + (notches < 0) - (notches > 0));
    return true;
}

Ref<Node> PageScroller::ChooseContent() {
    const Ref<Node> content = ScrollView::ChooseContent();
    if (!content->GetComponent<LayoutGroup>()) {
        content->AddComponent<RowGroup>();
    }
    return content;
}

ScrollView::Range PageScroller::Limits() {
    Arrangement::Rebuild(Content());
    if (PageCount() == 0) {
        return {};
    }
    const float first = OffsetThatCentres(*Page(0));
    return {first, std::max(first, OffsetThatCentres(*Page(PageCount() - 1)))};
}

void PageScroller::Glide(float seconds) {
    if (PageCount() == 0) {
        return;
    }
    // Clamps the page again, in case the strip has fewer pages than before.
    GoToPage(currentPage);
    Arrangement::Rebuild(Content());
    // The first glide has no remainder and lands on the page at once; later ones close in
    // gradually.
    const float remainder = std::exchange(hasBeenShown, true) ? std::exp(-kSnapRate * seconds) : 0;
    MoveContent(Lerp(OffsetThatCentres(*Page(currentPage)), Offset(), remainder));
}

int PageScroller::PageNearest(float offset) {
    const auto distance = [&](int page) { return std::abs(OffsetThatCentres(*Page(page)) - offset); };
    int nearest = 0;
    for (int page = 1; page < PageCount(); ++page) {
        nearest = distance(page) < distance(nearest) ? page : nearest;
    }
    return nearest;
}

}  // namespace asteron
