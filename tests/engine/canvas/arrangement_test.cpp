/*
 * Lays out small XML snippets and compares where named nodes end up with boxes worked out by hand.
 * Build puts a snippet on the canvas and Box gives a node's place as text. Some tests then change
 * a size or a text and let a frame or an explicit rebuild carry it through.
 */
#include "engine/canvas/arrangement.h"

#include <span>

#include "engine/graphics/text.h"
#include "engine/screen.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace asteron {
namespace {

/// A snippet, and where it puts the nodes named a and b.
struct PlacedPair {
    const char* xml;
    // Boxes read left, top, width, height in canvas units, with the top left of the node named
    // frame at 0 0.
    const char* a;
    const char* b;
};

class Arranging : public CanvasTest {
protected:
    void ExpectPlaces(std::span<const PlacedPair> cases) {
        for (const auto& [xml, a, b] : cases) {
            Build(xml);
            EXPECT_EQ(Box("a"), a) << xml;
            EXPECT_EQ(Box("b"), b) << xml;
        }
    }
};

TEST_F(Arranging, ACanvasKeepsTheReferenceHeightOnEveryShapeOfScreen) {
    // The widths follow from a height of 1080 units: 1280 / 720 * 1080 = 1920.
    const std::pair<Vector2, float> shapes[] = {{{1280, 720}, 1920}, {{1600, 720}, 2400}, {{960, 720}, 1440}};
    for (const auto& [pixels, width] : shapes) {
        Screen::SetSize(pixels);
        Build(R"(<Node name="badge" anchor="top-right" size="108"/>)");
        EXPECT_NEAR(canvas->Size().x, width, 0.01f);
        EXPECT_NEAR(canvas->Size().y, 1080, 0.01f);
        EXPECT_EQ(Screen::WorldRect().Size().y, 2 * Screen::kHalfHeight);

        // Input's pixels, like canvas units, run up from the bottom left.
        const Rect badge = canvas->Find("badge")->WorldRect();
        const Vector2 topRight = Input::PointToPixel(badge.max);
        const Vector2 bottomLeft = Input::PointToPixel(badge.min);
        EXPECT_NEAR(topRight.x, pixels.x, 0.01f);
        EXPECT_NEAR(topRight.y, pixels.y, 0.01f);
        // 108 units of 1080 are 72 pixels of 720.
        EXPECT_NEAR(bottomLeft.x, pixels.x - 72, 0.01f);
        EXPECT_NEAR(bottomLeft.y, pixels.y - 72, 0.01f);
    }
    Screen::SetSize({1280, 720});
}

TEST_F(Arranging, GroupsPlaceTheirChildren) {
    // In the first row, 400 - 20 of padding - 40 for a - 40 of gaps leaves 300 to share 3 to 1, so
    // b gets 225; its own width is ignored, and the inactive node takes neither room nor gap. In
    // the row with padding 5, nodes anchored to fill or to a corner stand outside the flow and
    // ignore the padding.
    const PlacedPair cases[] = {
        {R"(<Row name="frame" size="400 100" padding="10" gap="20"><Node name="a" size="40"/>
            <Node size="99" active="false"/><Node name="b" grow="3" width="7"/><Node grow="1"/></Row>)",
         "10 30 40 40", "70 10 225 80"},
        {R"(<Column name="frame" size="100 300" align="bottom-right"><Node name="a" size="40"/>
            <Node name="b" size="20" anchor="left"/></Column>)",
         "60 240 40 40", "0 280 20 20"},
        {R"(<Row name="frame" size="300 40" spread="true" stretch="true"><Node name="a" size="20"/>
            <Node name="b" size="20"/></Row>)",
         "0 0 20 40", "280 0 20 40"},
        {R"(<Row name="frame" padding="5"><Node name="a" anchor="fill"/><Node size="50 30"/>
            <Node name="b" anchor="top-right" size="8"/></Row>)",
         "0 0 60 40", "52 0 8 8"},
        {R"(<Column name="frame" width="200"><Node name="a"><Column anchor="fill" margin="10" gap="5">
            <Node height="30"/><Node name="b" height="30"/></Column></Node></Column>)",
         "0 0 200 85", "10 45 180 30"},
        {R"(<Grid name="frame" width="350" gap="10"><Node size="100" repeat="3"/><Node name="a" size="100"/>
            <Node name="b" anchor="fill"/></Grid>)",
         "15 110 100 100", "0 0 350 210"},
        {R"(<Grid name="frame" width="200" columns="2" align="center"><Node height="50"/><Node name="a"/>
            <Node name="b"/></Grid>)",
         "100 0 100 50", "50 50 100 50"},
        {R"(<Grid name="frame" rows="2" cellSize="30"><Node/><Node name="a"/><Node name="b"/></Grid>)", "0 30 30 30",
         "30 0 30 30"},
    };
    // The first grid fits three columns, 320 of 350 with gaps, and leaves 15 on either side; its
    // fourth child starts the second row at 110. A filling node takes no cell. With columns given,
    // a short last row follows the alignment; with rows given, cells fill downwards first, so a
    // lies below the first child.
    ExpectPlaces(cases);
}

TEST_F(Arranging, ALongTextGivesWayWrapsAndShrinksBack) {
    Build(R"(<Row name="frame" width="300"><Text name="text" text="짧다"/><Node name="icon" size="20"/></Row>)");
    const std::string before = Box("frame") + Box("icon");
    const float lineHeight = canvas->Find("frame")->Size().y;

    Get<Text>("text")->SetText("한 줄에 다 들어가지 않는 아주 긴 문장입니다");
    Arrangement::Rebuild(canvas);
    // The icon keeps its 20 of 300; only the text gives way.
    EXPECT_NEAR(canvas->Find("text")->Size().x, 280, 0.01);
    EXPECT_GT(canvas->Find("frame")->Size().y, lineHeight * 1.5f);

    Get<Text>("text")->SetText("짧다");
    // No rebuild is asked for this time: the frame has to notice the changed text by itself.
    RunFrames();
    EXPECT_EQ(Box("frame") + Box("icon"), before);
}

TEST_F(Arranging, FollowsAResizedAncestorAndRestsOtherwise) {
    Build(R"(<Node name="frame" size="200 50"><Node anchor="fill"><Row anchor="fill">
               <Node grow="1"/><Node name="a" width="50"/></Row></Node></Node>)");
    // Two filling nodes lie between the frame and the children of the row, so the new size has to
    // pass through both. The last child then starts at 400 - 50 = 350.
    canvas->Find("frame")->SetSize({400, 50});
    RunFrames();
    EXPECT_EQ(Box("a"), "350 0 50 50");
    EXPECT_FALSE(Node::Root().IsLayoutDirty());
}

TEST_F(Arranging, ANodeThatKeepsItsShapeTakesTheLargestThatFitsItsParent) {
    // The shape is the ratio of the node's own size: 50 by 25 in 400 by 100 gives 200 by 100,
    // centred at 100. By scale, 100 by 50 in 300 by 300 grows threefold, so its child of 20
    // becomes 60. In the column, 300 - 100 - 20 leaves room for a square of 180.
    const PlacedPair cases[] = {
        // By its size: the children follow their anchors.
        {R"(<Node name="frame" size="400 100"><Node name="a" size="50 25" keepShape="bySize">
            <Node name="b" anchor="fill" margin="5"/><Node anchor="top-right" size="8"/></Node></Node>)",
         "100 0 200 100", "105 5 190 90"},
        {R"(<Node name="frame" size="100 300"><Node name="a" size="50 25" keepShape="bySize">
            <Node name="b" anchor="top-right" size="8"/></Node></Node>)",
         "0 125 100 50", "92 125 8 8"},
        // By its scale: the children grow with it.
        {R"(<Node name="frame" size="300 300"><Node name="a" size="100 50" keepShape="byScale">
            <Node name="b" size="20"/></Node></Node>)",
         "0 75 300 150", "120 120 60 60"},
        // In the room that a column leaves, and smaller than its own size where the room is.
        {R"(<Column name="frame" size="200 300"><Node height="100"/><Node grow="1">
            <Node name="a" size="10" keepShape="bySize"/></Node><Node name="b" height="20"/></Column>)",
         "10 100 180 180", "0 280 200 20"},
        {R"(<Node name="frame" size="40 40"><Node name="a" size="80 40" keepShape="byScale">
            <Node name="b" anchor="fill"/></Node></Node>)",
         "0 10 40 20", "0 10 40 20"},
    };
    ExpectPlaces(cases);
}

TEST_F(Arranging, ANodeThatKeepsItsShapeFollowsItsParentsNewSize) {
    Build(R"(<Node name="frame" size="200 100"><Node name="a" size="10" keepShape="bySize"/>
               <Node name="b" size="10" keepShape="byScale"/></Node>)");
    EXPECT_EQ(Box("a"), "50 0 100 100");
    canvas->Find("frame")->SetSize({400, 300});
    RunFrames();
    EXPECT_EQ(Box("a"), "50 0 300 300");
    EXPECT_EQ(Box("b"), "50 0 300 300");

    // Also where its parent only spans a resized ancestor, as on a window that changes its shape.
    Build(R"(<Node name="frame" size="200 100"><Node anchor="fill" margin="0 0 100 0">
               <Node name="a" size="10" keepShape="bySize"/></Node></Node>)");
    EXPECT_EQ(Box("a"), "0 0 100 100");
    canvas->Find("frame")->SetSize({400, 300});
    RunFrames();
    // The margin takes 100 off the right, which leaves 300 by 300.
    EXPECT_EQ(Box("a"), "0 0 300 300");
}

TEST_F(Arranging, RebuildMeasuresAHiddenScreen) {
    Build(R"(<Node active="false"><Row name="row" gap="10"><Node size="30" repeat="3"/></Row></Node>)");
    Arrangement::Rebuild(canvas->Find("row"));
    // 3 * 30 + 2 * 10, although the parent is inactive.
    EXPECT_EQ(canvas->Find("row")->Size().x, 110);
}

}  // namespace
}  // namespace asteron
