/*
 * Checks where scroll views, recycling lists and page scrollers put their content, mostly by
 * comparing Box with positions worked out by hand. The view under test is usually named frame
 * because Box measures from that node. Layout, gliding and snapping take place over frames, so
 * tests run frames or seconds before they measure.
 */
#include "engine/canvas/page_scroller.h"
#include "engine/canvas/recycling_list.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace asteron {
namespace {

using Scrolling = CanvasTest;

// Naming a cell after its index lets a test look it up with Box("500").
void NameCell(Node& cell, int index) {
    cell.SetName(std::to_string(index));
}

TEST_F(Scrolling, OneIsTheTopAndZeroTheLeft) {
    Build(
        R"(<ScrollView name="frame" size="200"><Column><Node name="r$i" height="100" repeat="10"/></Column></ScrollView>
             <ScrollView name="strip" size="200" direction="horizontal"><Row><Node width="600"/></Row></ScrollView>)");
    const Ref<ScrollView> view = Get<ScrollView>("frame");
    EXPECT_EQ(view->NormalizedPosition(), 1);
    // Ten rows of 100 in a view of 200 leave 800 to scroll. At the end r9, which starts at 900, is
    // 100 from the top. ScrollTo centres r4: its middle at 450 needs an offset of 350, so its top
    // is at 50.
    view->SetNormalizedPosition(0);
    EXPECT_EQ(Box("r9"), "0 100 200 100");
    view->ScrollTo(canvas->Find("r4"));
    EXPECT_EQ(Box("r4"), "0 50 200 100");

    view->Content()->DestroyChildren();
    RunFrames();
    EXPECT_EQ(view->Offset(), 0);

    // A quarter of the 400 that the row exceeds its view by moves it 100 to the left.
    Get<ScrollView>("strip")->SetNormalizedPosition(0.25f);
    EXPECT_EQ(Box("strip/Row"), "-100 0 600 200");
}

TEST_F(Scrolling, ACentredViewHoldsAShortContentInItsMiddleAndScrollsALongOne) {
    Build(
        R"(<ScrollView name="frame" size="200 400" centred="true"><Column><Node name="a" height="100"/></Column></ScrollView>
             <ScrollView name="strip" size="400 200" direction="horizontal" centred="true"><Row><Node width="100"/></Row>
             </ScrollView>)");
    RunFrames();
    // The spare 300 is split evenly, which puts the node at 150. For the strip the same split
    // appears as an offset of -150, so offsets below 0 are normal in a centred view.
    EXPECT_EQ(Box("a"), "0 150 200 100");
    EXPECT_EQ(Get<ScrollView>("strip")->Offset(), -150);

    const Ref<ScrollView> view = Get<ScrollView>("frame");
    view->Content()->Find("a")->SetSize({0, 1000});
    RunFrames();
    EXPECT_EQ(Box("a"), "0 0 200 1000");
    view->SetNormalizedPosition(0);
    EXPECT_EQ(view->Offset(), 600);
}

TEST_F(Scrolling, AFlickGlidesAndAnOverdragSpringsBack) {
    Build(R"(<ScrollView name="view" size="400"><Node height="9000"/></ScrollView>)");
    const Ref<ScrollView> view = Get<ScrollView>("view");
    Down({});
    // Dragging down at the start pulls the content past its end, and the offset stays negative
    // until the release lets it spring back.
    Move({0, -100});
    EXPECT_LT(view->Offset(), 0);
    Up({0, -100});
    RunSeconds(1);
    EXPECT_EQ(view->Offset(), 0);

    Down({});
    Move({0, 50});
    Up({0, 100});
    RunSeconds(3);
    // The pointer travelled only 100, so an offset above 200 can only come from the glide.
    EXPECT_GT(view->Offset(), 200);
    EXPECT_FALSE(view->IsMoving());
}

TEST_F(Scrolling, ARecyclingGridBuildsOnlyWhatIsInView) {
    Build(R"(<RecyclingList name="frame" size="320 250" gap="10" lanes="0">
               <Row bind="cellPrefab" template="true" size="100 90"/></RecyclingList>)");
    const Ref<RecyclingList> list = Get<RecyclingList>("frame");
    list->Show<Node>(1000, NameCell);
    list->JumpTo(500);
    RunFrames();
    // With lanes at 0 the width decides: three cells of 100 and two gaps of 10 fill 320. Cell 500
    // is 3 * 166 + 2, so it is in the third column, at 220.
    EXPECT_EQ(Box("500"), "220 0 100 90");

    const Ref<Node> cell = list->CellOf(500);
    list->Refresh();
    EXPECT_EQ(list->CellOf(500), cell);

    list->JumpTo(999);
    // Cell 999 starts row 333, at 33300. The content is 33390 long, so the offset stops at 33140
    // and the row is at 160 instead of the top.
    EXPECT_EQ(Box(list->CellOf(999)), "0 160 100 90");
    // At most four rows of three touch a height of 250, and the bound leaves room for one more
    // child.
    EXPECT_LE(list->Content()->ChildCount(), 13);

    // The list shrinks while scrolled far down, so it must come back to the cells that remain;
    // jumping in an empty list must do no harm.
    list->Reload(2);
    EXPECT_EQ(list->Cells<Node>().size(), 2);
    EXPECT_EQ(Box(list->CellOf(1)), "110 0 100 90");
    list->Reload(0);
    list->JumpTo(0);
    EXPECT_TRUE(list->Cells<Node>().empty());
}

TEST_F(Scrolling, MeasuredCellsHaveTheirOwnLengthsAndAHiddenListFillsWhenShown) {
    Build(R"(<RecyclingList name="frame" size="300 200" measuresCells="true" active="false">
               <Column bind="cellPrefab" template="true"><Node name="body"/></Column></RecyclingList>)");
    const Ref<RecyclingList> list = Get<RecyclingList>("frame");
    list->Show<Node>(5, [](Node& cell, int index) { cell.Find("body")->SetSize({0, 30.0f * (index + 1)}); });
    list->SetActive(true);
    RunFrames();
    // The heights are 30, 60, 90, 120 and 150, so cell 2 starts at 30 + 60. At the end the offset
    // is 450 - 200, which puts cell 4 at 300 - 250.
    EXPECT_EQ(Box(list->CellOf(2)), "0 90 300 90");
    list->ScrollToEnd();
    RunFrames();
    EXPECT_EQ(Box(list->CellOf(4)), "0 50 300 150");
}

TEST_F(Scrolling, PagesSnapToTheMiddle) {
    Build(
        R"(<PageScroller name="frame" size="600 100"><Row><Node name="p$i" width="200" repeat="3"/></Row></PageScroller>)");
    const Ref<PageScroller> pages = Get<PageScroller>("frame");
    std::vector<int> changes;
    pages->onPageChanged.Add([&](int page) { changes.push_back(page); });
    EXPECT_EQ(Box("p0"), "200 0 200 100");

    Down({});
    Move({-130, 0});
    // Resting before the release takes the speed out of the drag, so distance alone decides: 130
    // is more than half a page of 200.
    RunSeconds(0.5f);
    Up({-130, 0});
    RunSeconds(1);
    EXPECT_EQ(Box("p1"), "200 0 200 100");

    pages->NextPage();
    // Page 2 is the last, so this second call changes nothing and reports nothing.
    pages->NextPage();
    EXPECT_THAT(changes, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace asteron
