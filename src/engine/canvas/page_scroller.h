#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/layout/prefab.h"

namespace asteron {

/// A horizontal strip of pages that comes to rest with one of them in the middle. Its content is a `Row`.
class PageScroller : public ScrollView {
    COMPONENT(PageScroller, ScrollView);

public:
    PageScroller() { direction = ScrollDirection::horizontal; }

    Ref<Node> AddPage(const Prefab& prefab) { return prefab.Instantiate(Content()); }
    int PageCount() { return Content()->ChildCount(); }
    Ref<Node> Page(int index) { return Content()->Child(index); }

    /// The index of the page in front, or of the one that it is moving to.
    int CurrentPage() const { return currentPage; }

    /// These stop at the first and the last page.
    void GoToPage(int index);
    void NextPage() { GoToPage(currentPage + 1); }
    void PreviousPage() { GoToPage(currentPage - 1); }

    void OnEndDrag() override;
    bool OnWheel(float notches) override;

    Event<int> onPageChanged;

private:
    Ref<Node> ChooseContent() override;
    Range Limits() override;
    void Glide(float seconds) override;
    int PageNearest(float offset);

    int currentPage = 0;
    bool hasBeenShown = false;
};

}  // namespace asteron
