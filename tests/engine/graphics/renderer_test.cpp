/*
 * Draws small scenes and reads single pixels back, to pin down the drawing order, the camera,
 * masks, fills, text and the sharing of draw calls. At draws and rasterizes the current tree anew
 * each time, so a test can change a node and look again at once. Points are counted from the
 * middle of the screen, and unless a test resizes it, a canvas unit is one pixel. The last test
 * works on an atlas of its own and passes time by beginning frames.
 */
#include "engine/graphics/renderer.h"

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen_map.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "tests/engine/graphics/test_art.h"

namespace asteron {
namespace {

/// A screen on which a canvas unit is a pixel.
class Drawing : public testing::Test {
protected:
    Drawing() { Screen::SetSize({400, Canvas::kReferenceSize.y}); }
    // The nodes hang from the shared root, so without this they would appear in the next test's
    // frames.
    ~Drawing() override { Node::Root().DestroyChildren(); }

    static Ref<Node> AddCanvas(int order = 0) {
        const Ref<Node> node = Node::Create("Canvas");
        node->AddComponent<Canvas>()->order = order;
        return node;
    }

    template <class T>
    static Ref<T> Add(const Ref<Node>& parent, Vector2 size = {100, 100}) {
        const Ref<Node> node = Node::Create("Graphic", parent);
        node->SetSize(size);
        return node->AddComponent<T>();
    }

    static Ref<Image> AddSquare(const Ref<Node>& parent, Color color) {
        const Ref<Image> image = Add<Image>(parent);
        image->solid = true;
        image->SetColor(color);
        return image;
    }

    /// From the middle of the screen, y up.
    static Pixel At(int x, int y) {
        const Bitmap frame = Renderer::Draw().Rasterize();
        // Bitmap rows run downwards, hence the minus. The extra 1 makes y = 0 the row just above
        // the middle, as x = 0 is the column just right of it.
        return frame.At(frame.width / 2 + x, frame.height / 2 - 1 - y);
    }

    TestArt art;
};

TEST_F(Drawing, TheWorldGoesByOrderThenDepthThenTreeAndCanvasesCoverIt) {
    const Ref<Image> red = AddSquare({}, kRed);
    const Ref<Image> green = AddSquare({}, kGreen);
    EXPECT_EQ(At(0, 0), kGreenPixel);
    // Depth 1 is farther away, so green falls behind red, although it comes later in the tree.
    green->node->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(At(0, 0), kRedPixel);
    // Order outranks depth: green is in front again while still farther away.
    green->order = 50;
    EXPECT_EQ(At(0, 0), kGreenPixel);

    const Ref<Node> upper = AddCanvas(-1);
    // Inside a canvas the order of an image counts for nothing: blue comes later in the tree and
    // covers this 9. Both canvases cover the world even with orders below 0.
    AddSquare(upper, kRed)->order = 9;
    const Ref<Image> blue = AddSquare(upper, kBlue);
    AddSquare(AddCanvas(-2), kWhite);
    EXPECT_EQ(At(0, 0), kBluePixel);
    blue->SetEnabled(false);
    EXPECT_EQ(At(0, 0), kRedPixel);
    upper->SetActive(false);
    EXPECT_EQ(At(0, 0), kWhitePixel);
}

TEST_F(Drawing, ACanvasInsideAnotherKeepsItsPlaceButDrawsAtItsOwnOrder) {
    // Twice the reference height makes a canvas unit two pixels. The raised node, 100 wide at 50,
    // then spans 0 to 200 pixels, and the checks at 190 and 210 straddle its edge.
    Screen::SetSize({800, Canvas::kReferenceSize.y * 2});
    const Ref<Node> raised = Node::Create("Raised", AddCanvas());
    raised->SetSize({100, 100});
    raised->SetAnchoredPosition({50, 0});
    AddSquare(raised, kGreen);
    AddSquare(AddCanvas(10), kRed)->node->SetSize(Canvas::kReferenceSize);
    EXPECT_EQ(At(100, 0), kRedPixel);

    // The node becomes a canvas of its own, above the red one at 10, and must keep its parent's
    // scale and its place.
    raised->AddComponent<Canvas>()->order = 20;
    EXPECT_EQ(At(100, 0), kGreenPixel);
    EXPECT_EQ(At(190, 0), kGreenPixel);
    EXPECT_EQ(At(210, 0), kRedPixel);
}

TEST_F(Drawing, ARaisedCanvasLiftsWhatFollowsItInItsTreeButNotWhatWentBefore) {
    AddSquare(AddCanvas(10), kBlue)->node->SetSize(Canvas::kReferenceSize);
    const Ref<Node> base = AddCanvas();
    // This square comes before the raised canvas, so it stays at order 0, beneath the blue at 10.
    AddSquare(base, kWhite)->node->SetAnchoredPosition({-150, 0});
    const Ref<Node> raised = Node::Create("Raised", base);
    raised->AddComponent<Canvas>()->order = 20;
    const Ref<Image> green = AddSquare(raised, kGreen);
    green->node->SetSize({200, 100});
    green->node->SetAnchoredPosition({100, 0});
    // This square has no canvas of its own, but it follows the raised one in the tree and so is
    // drawn over both green and blue.
    AddSquare(base, kRed);
    EXPECT_EQ(At(-150, 0), kBluePixel);
    EXPECT_EQ(At(150, 0), kGreenPixel);
    EXPECT_EQ(At(0, 0), kRedPixel);
}

// A raised branch that shows nothing, faded, shrunk or masked away, still lifts what follows it, where taps go too.
TEST_F(Drawing, AHiddenRaisedCanvasStillLiftsWhatFollowsIt) {
    const std::pair<const char*, std::function<void(Node&)>> hiders[] = {
        {"scaled to nothing", [](Node& hider) { hider.SetScale(0); }},
        {"faded out", [](Node& hider) { hider.AddComponent<CanvasGroup>()->alpha = 0; }},
        {"masked away",
         [](Node& hider) {
             hider.AddComponent<Mask>();
             hider.SetSize({});
         }},
    };
    for (const auto& [how, hide] : hiders) {
        AddSquare(AddCanvas(10), kBlue)->node->SetSize(Canvas::kReferenceSize);
        const Ref<Node> base = AddCanvas();
        const Ref<Node> hider = Node::Create("Hider", base);
        hider->SetSize({100, 100});
        Node::Create("Raised", hider)->AddComponent<Canvas>()->order = 20;
        const Ref<Image> red = AddSquare(base, kRed);
        red->takesTaps = true;
        hide(*hider);
        EXPECT_EQ(At(0, 0), kRedPixel) << how;
        // Drawing and tapping must agree on what is on top, so the square that is seen is also the
        // one that takes the tap.
        EXPECT_EQ(ScreenMap().TapTargetAt(red->node->WorldRect().Center()), red->node) << how;
        // The canvases of this round would otherwise still be on screen in the next and could hide
        // a failure.
        Node::Root().DestroyChildren();
    }
}

TEST_F(Drawing, NothingIsDrawnBeneathAnOpaqueCover) {
    const Ref<Node> canvas = AddCanvas();
    AddSquare(canvas, kRed);
    const size_t oneSquare = Renderer::Draw().vertices.size();
    const Ref<Image> cover = AddSquare(canvas, kGreen);
    cover->node->SetSize(Screen::Size());
    // The cover fills the screen and is opaque, so the square under it is left out and the count
    // stays that of one square. At an alpha of 0.9 it shows through, and both are needed.
    EXPECT_EQ(Renderer::Draw().vertices.size(), oneSquare);
    EXPECT_EQ(At(0, 0), kGreenPixel);
    cover->SetAlpha(0.9f);
    EXPECT_EQ(Renderer::Draw().vertices.size(), 2 * oneSquare);
}

TEST_F(Drawing, TheCameraMovesAndZoomsTheWorldButNotCanvases) {
    const Ref<SpriteRenderer> unit = Add<SpriteRenderer>({}, {});
    unit->SetSprite(art.Find("halves"));
    unit->node->SetLocalPosition({3, 1});
    AddSquare(AddCanvas(), kGreen)->node->SetAnchoredPosition({0, -300});
    const Ref<Camera> camera = Add<Camera>({});
    camera->node->SetLocalPosition({3, 0, -10});
    // The unit is one above the camera, which is 108 pixels here and 216 once orthographicSize is
    // 2.5. The same x of -35 is beside the sprite at first and on it after the zoom.
    EXPECT_EQ(At(-15, 108), kRedPixel);
    EXPECT_EQ(At(-35, 108), kBlackPixel);

    camera->orthographicSize = 2.5f;
    unit->flipX = true;
    EXPECT_EQ(At(-35, 216), kBluePixel);
    EXPECT_EQ(At(0, -300), kGreenPixel);
    unit->flash = kGreen;
    // The flash is added to the sprite's own colour: green on blue gives full green and full blue.
    EXPECT_EQ(At(-35, 216), (Pixel{0, 255, 255, 255}));
}

TEST_F(Drawing, GroupsFadeAndMasksCutWithoutSquashing) {
    const Ref<Mask> mask = Add<Mask>(AddCanvas());
    const Ref<Image> image = Add<Image>(mask->node, {200, 200});
    image->SetSprite(art.Find("halves"));
    image->node->SetAnchoredPosition({30, 0});
    // The image spans -70 to 130, so its colours meet at 30. The mask cuts it at 50 and must not
    // squeeze it to fit, which would move that seam.
    EXPECT_EQ(At(20, 0), kRedPixel);
    EXPECT_EQ(At(49, 0), kBluePixel);
    EXPECT_EQ(At(50, 0), kBlackPixel);

    mask->node->AddComponent<CanvasGroup>()->alpha = 0.5f;
    image->node->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The nested groups multiply: 0.5 * 0.5 * 255 is about 64. A pixel on the shared diagonal
    // drawn twice would come out brighter.
    EXPECT_EQ(At(0, 0), (Pixel{64, 0, 0, 255})) << "also on the diagonal that two triangles share";

    image->node->SetAnchoredPosition({0, 200});
    // The image now spans 100 to 300 in height, wholly above the mask, so not even an empty call
    // may remain.
    EXPECT_TRUE(Renderer::Draw().calls.empty());
}

TEST_F(Drawing, ImagesAreSlicedTiledOrFitted) {
    const Ref<Image> image = Add<Image>(AddCanvas(), {200, 100});
    EXPECT_TRUE(Renderer::Draw().calls.empty());
    image->SetSprite(art.Find("frame"));
    EXPECT_EQ(At(95, 0), kRedPixel);
    // Slicing keeps the border at 10, so this point is in the green middle. Plain stretching would
    // widen the border to a third of the image and make it red.
    EXPECT_EQ(At(70, 25), kGreenPixel);

    image->SetSprite(art.Find("halves"));
    image->tiled = true;
    // Tiles of 40 start at the left edge, -100. The first ends at -60 and its right half holds
    // -70; the last starts at 60 and its left half holds 70.
    EXPECT_EQ(At(-70, 0), kBluePixel);
    EXPECT_EQ(At(70, 45), kRedPixel);

    image->tiled = false;
    image->keepAspect = true;
    // Fitted into 200 by 100, the square sprite becomes 100 wide and ends at 50.
    EXPECT_EQ(At(45, 0), kBluePixel);
    EXPECT_EQ(At(55, 0), kBlackPixel);
}

TEST_F(Drawing, FillsShowTheirShareOfTheQuadrants) {
    const Ref<Image> image = AddSquare(AddCanvas(), kWhite);
    // Top right, bottom right, bottom left, top left.
    const std::tuple<FillFrom, float, std::string_view> cases[] = {
        {FillFrom::Left, 0.3f, "..##"},      {FillFrom::Right, 0.3f, "##.."},
        {FillFrom::Bottom, 0.7f, ".##."},    {FillFrom::Top, 0.7f, "#..#"},
        {FillFrom::Clockwise, 0.2f, "#..."}, {FillFrom::Clockwise, 0.7f, "###."},
        {FillFrom::Left, NAN, "...."},       {FillFrom::CounterClockwise, 0.4f, "..##"},
    };
    for (const auto& [from, amount, expected] : cases) {
        image->fillFrom = from;
        image->SetFillAmount(amount);
        std::string shown;
        for (const auto& [x, y] : {std::pair{25, 25}, {25, -25}, {-25, -25}, {-25, 25}}) {
            shown += At(x, y) == kWhitePixel ? '#' : '.';
        }
        EXPECT_EQ(shown, expected) << static_cast<int>(from) << " at " << amount;
    }
}

TEST_F(Drawing, TextTakesItsTagsOutlineAndGradient) {
    const Ref<Text> text = Add<Text>(AddCanvas(), {});
    text->SetFontSize(100);
    text->SetColor(kRed);
    text->SetText("■<color=#00ff00>■</color>");
    // Each character is on its own side of the middle, so the tag's letters take no room and its
    // colour ends with it.
    EXPECT_EQ(At(-45, 0), kRedPixel);
    EXPECT_EQ(At(45, 0), kGreenPixel);

    text->SetText("■");
    text->SetColor(kWhite);
    text->outline = {kBlue, 20};
    text->gradient = {kRed, kGreen};
    EXPECT_EQ(At(48, 0), kBluePixel);
    // Near the top the first colour of the gradient outweighs the second by more than two to one,
    // and near the bottom it is the reverse.
    EXPECT_GT(At(0, 25).r, 2 * At(0, 25).g);
    EXPECT_GT(At(0, -25).g, 2 * At(0, -25).r);
}

TEST_F(Drawing, SpritesTextsAndColoursShareOneCallAndAreSavedAsSeen) {
    const Ref<Node> canvas = AddCanvas();
    for (int row = 0; row < 20; ++row) {
        Add<Image>(canvas)->SetSprite(art.Find(row % 2 == 0 ? "halves" : "frame"));
        Add<Text>(canvas)->SetText(fmt::format("{}위 🪙", row));
        AddSquare(canvas, kBlue.WithAlpha(0.1f));
    }
    // The kinds alternate sixty times, so a single call is possible only if none of them needs a
    // texture or state of its own.
    EXPECT_EQ(Renderer::Draw().calls.size(), 1u);

    Renderer::SaveScreenshot(Paths::Data() / "shot.png");
    EXPECT_TRUE(Bitmap::Load(Paths::Data() / "shot.png").pixels == Renderer::Draw().Rasterize().pixels);
    // The path treats the picture just saved as a folder, so the write must fail, and the failure
    // has to be thrown instead of lost.
    EXPECT_THROW(Renderer::SaveScreenshot(Paths::Data() / "shot.png/inside.png"), std::runtime_error);
}

TEST_F(Drawing, AnAtlasThatRanOverStartsAfreshAndLetsGoOfItsPages) {
    Atlas atlas;
    const Picture& picture = art.Find("halves").GetPicture();
    // Weak pointers, so that the test itself doesn't keep alive the pages it expects to be let go.
    const std::weak_ptr<AtlasPage> shared = atlas.White().page;
    const std::weak_ptr<AtlasPage> large = atlas.OfPicture(picture, 20).page;
    const auto passTime = [&] {
        for (int frame = 0; frame < 1000; ++frame) {
            atlas.BeginFrame();
        }
    };
    passTime();
    EXPECT_TRUE(large.expired());
    // The loop below compares against the locked page. Had it expired, the lock would be null and
    // the loop would stop at once, proving nothing.
    ASSERT_FALSE(shared.expired());

    // Each width is a new scale and takes new room on the shared page, until one no longer fits
    // and lands elsewhere.
    for (float width = 600; atlas.OfPicture(picture, width / 40).page == shared.lock(); --width) {
    }
    passTime();
    EXPECT_TRUE(shared.expired());
    // After the fresh start the white spot and pictures share a page again, which is what lets
    // them go into one call.
    EXPECT_EQ(atlas.OfPicture(picture, 15).page, atlas.White().page);
}

}  // namespace
}  // namespace asteron
