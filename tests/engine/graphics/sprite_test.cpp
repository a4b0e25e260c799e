/*
 * Checks how rows of text become sprites: how braces expand, which source wins for a name, what
 * the options do to the pixels, and how faults are reported. Most tests build a TestArt from rows,
 * paint a sprite and look at one pixel, counted from the top left. Faulty rows and missing sprites
 * go to the log, so the tests about them start a LogCapture before the lookup. The last test draws
 * the real art folders to find sprites that can't be rendered.
 */
#include "engine/sprite.h"

#include <gmock/gmock.h>

#include "base/paths.h"
#include "engine/layout/layout_value.h"
#include "tests/engine/graphics/test_art.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SpriteRow, BracesMakeARowForEachCombination) {
    std::vector<std::string> rows;
    // Three numbers, with their leading zero kept, times two words make six rows, the last group
    // changing fastest. In the body {} is the value of the first group and {2} that of the second.
    // {a,b} goes by the position in the first group and starts over when it runs out, so 11 gets a
    // again. {2:,gray} goes by the second: nothing for on, gray for off.
    for (const SpriteRow& row : SpriteRow::Expand("card_{09..11}_{on,off} = {a,b} \"{}{2}\" {2:,gray}")) {
        rows.push_back(row.name + "=" + row.body);
    }
    EXPECT_THAT(rows,
                ElementsAre("card_09_on=a \"09on\" ", "card_09_off=a \"09off\" gray", "card_10_on=b \"10on\" ",
                            "card_10_off=b \"10off\" gray", "card_11_on=a \"11on\" ", "card_11_off=a \"11off\" gray"));
}

TEST(Sprites, APngReplacesAnSvgWhichReplacesARow) {
    TestArt art("halves = 🐺\nframe = 🐺\nalias = frame");
    EXPECT_EQ(art.Paint("halves").At(5, 5), kRedPixel);

    TestArt repainted("alias = frame");
    Bitmap(2, 2, kGreenPixel).SavePng(repainted.Folder() / "frame.png");
    Bitmap(7, 3, kGreenPixel).SavePng(repainted.Folder() / "photo.png");
    EXPECT_EQ(repainted.Paint("alias").At(1, 1), kGreenPixel);
    // The PNG gives the pixels, but the size and borders still come from the sprite it replaces,
    // so art of 2 by 2 can stand in without moving a layout. The photo replaces nothing and keeps
    // its own size.
    EXPECT_EQ(repainted.Find("alias").Size(), (Vector2{30, 30}));
    EXPECT_EQ(repainted.Find("alias").GetPicture().borders.top, 10);
    EXPECT_EQ(repainted.Find("photo").Size(), (Vector2{7, 3}));
    EXPECT_THAT(repainted.library.NamesIn("Test"),
                ElementsAre("Test/alias", "Test/frame", "Test/halves", "Test/photo"));
}

TEST(Sprites, LayersAreColouredAndPlaced) {
    // The sprite halves is 40 by 40, red on the left and blue on the right. Colours come out
    // multiplied by alpha, so green at 0.5 is 128 in both green and alpha. The small layer at
    // 0.25,0.25 moves 10 right and 10 up from the middle, to 30,10. Without stretch a width of 80
    // only adds empty room at the sides, while frame keeps its border of 10, so 14 is already
    // green.
    const struct {
        std::string row;
        int x;
        int y;
        Pixel expected;
    } cases[] = {
        {"halves", 30, 20, kBluePixel},
        {"halves --left=#0f0", 5, 20, kGreenPixel},
        {"green_left", 5, 20, kGreenPixel},
        {"green_left --left=#00f", 5, 20, kBluePixel},
        {"halves flip", 5, 20, kBluePixel},
        {"halves turn=90", 20, 5, kBluePixel},
        {"halves hue=120", 5, 20, kGreenPixel},
        {"halves gray", 5, 20, {76, 76, 76, 255}},
        {"halves fill=#0f0 alpha=0.5", 30, 20, {0, 128, 0, 128}},
        {"halves scale=0.5", 5, 20, {}},
        {"halves outline=#0f0,4", 1, 20, kGreenPixel},
        {"halves + halves fill=#0f0 scale=0.25 at=0.25,0.25", 30, 10, kGreenPixel},
        {"halves + halves fill=#0f0 scale=0.25 at=0.25,0.25", 30, 30, kBluePixel},
        {"halves size=80,40", 5, 20, {}},
        {"halves stretch size=80,40", 5, 20, kRedPixel},
        {"frame size=90,30", 14, 15, kGreenPixel},
        {"frame size=90,30", 84, 15, kRedPixel},
    };
    for (const auto& [row, x, y, expected] : cases) {
        // A row may build on another, and an option given later replaces the one in the row it
        // builds on.
        TestArt art("green_left = halves --left=#0f0\nmade = " + row);
        EXPECT_EQ(art.Paint("made").At(x, y), expected) << row;
    }
}

TEST(Sprites, SvgGradientsInFractionsAndUsesAreDrawn) {
    TestArt art;
    Files::Write(art.Folder() / "shaded.svg", R"svg(<svg viewBox="10 0 20 100"><defs>
        <linearGradient id="g" x2="0" y2="1"><stop stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
        <rect id="bar" width="10" height="100" fill="url(#g)"/></defs><use href="#bar" x="20"/></svg>)svg");
    const Bitmap shaded = art.Paint("shaded");
    // The view starts at x = 10 and the bar is placed at 20, so the left half of the picture stays
    // empty.
    EXPECT_EQ(shaded.At(5, 50).a, 0);
    // The gradient runs along the height of the bar: a quarter of the way down, three quarters of
    // the red are left, 0.75 * 255 or about 191.
    EXPECT_NEAR(shaded.At(15, 25).r, 191, 5);
    EXPECT_NEAR(shaded.At(15, 75).r, 64, 5);
}

TEST(Sprites, ABadRowIsNoneAndIsReportedWithItsLine) {
    for (const std::string row : {"bad = halves sparkle", "bad = nowhere", "bad = halves +", "bad = bad",
                                  "bad = halves color=mauvish", "bad = halves size=0", "bad = {a,b}", "bad"}) {
        LogCapture log;
        TestArt art("good = halves\n" + row);
        EXPECT_FALSE(art.Find("bad")) << row;
        EXPECT_TRUE(art.Find("good")) << row;
        EXPECT_EQ(log.Count("test.sprites:2: "), 1) << row;
    }
}

TEST(Sprites, AMissingOneIsNoneWithOneWarningButAnErrorInALayout) {
    LogCapture log;
    EXPECT_FALSE(Sprite::TryFind("Nowhere/quiet"));
    EXPECT_FALSE(Sprite::Find("Nowhere/icon"));
    // Asked for a second time on purpose: the warning comes once for each name, and TryFind above
    // gives none at all.
    EXPECT_FALSE(Sprite::Find("Nowhere/icon"));
    EXPECT_THAT(log.lines, ElementsAre("Missing sprite Nowhere/icon"));
    EXPECT_THROW(LayoutValue<Sprite>("Nowhere/icon"), std::invalid_argument);
    // The sprite exists under its plain name, but a name that climbs out with .. must not reach
    // it.
    EXPECT_FALSE(TestArt().library.Find("../art/Test/halves"));
}

TEST(Sprites, AllOfTheGamesArtCanBeDrawn) {
    const std::filesystem::path root = Paths::Content() / "art";
    std::set<std::string> folders;
    for (const std::filesystem::path& file : Files::List(root)) {
        folders.insert(file.parent_path().lexically_relative(root));
    }
    // Without this a wrong path would give no folders, and the test would pass without drawing
    // anything.
    ASSERT_FALSE(folders.empty());

    LogCapture log;
    for (const std::string& folder : folders) {
        for (const Sprite& sprite : Sprite::List(folder)) {
            // Caught one by one, so a broken sprite is named and the rest are still tried.
            try {
                sprite.GetPicture().Rasterize(8, 8);
            } catch (const std::exception& error) {
                ADD_FAILURE() << sprite.FullName() << ": " << error.what();
            }
        }
    }
    // Bad rows are logged and not thrown, so the catch above would miss them.
    EXPECT_THAT(log.lines, IsEmpty());
}

}  // namespace
}  // namespace asteron
