/*
 * Drives animation through whole frames and checks the events, pixels and vertices that come out.
 * Controllers are read from small XML files written on the spot; an animator plays their clips,
 * calls handlers on its unit's components and poses the figure below it. Frames last 0.02 seconds,
 * on which the expected frame counts rest. The particle test stands apart and needs no animator.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller_reader.h"
#include "engine/animation/figure.h"
#include "engine/animation/particle_system.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/renderer.h"
#include "engine/layout/describe.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"
#include "tests/support/frames.h"

namespace asteron {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Read passes this as a format argument, so the braces survive. They stand for the name asked for:
// dot gives the skin Particles/dot. Base has a Strike of 9 seconds, which the extending controller
// replaces with one of 0.2. Its events are not listed in order of time and one has no handler;
// neither may disturb the rest.
constexpr std::string_view kFighter = R"(
    <Controller name="Base">
      <Part name="arm" parent="body" sprite="{}" at="0 100" scale="0.5"/>
      <Part name="body" sprite="{}"/>
      <Clip name="Idle" length="1"/>
      <Clip name="Strike" length="9"/>
    </Controller>
    <Controller name="*" skin="Particles/{}" extends="Base">
      <Clip name="Strike" length="0.2">
        <Event at="0.2" name="Finish"/>
        <Event at="0.09" name="Hit"/>
        <Event at="0.1" name="NobodyHandlesThis"/>
      </Clip>
      <Clip name="Drum" like="Strike" then="loop"><Event at="0" name="Hit"/></Clip>
      <Clip name="Fall" length="0.1" then="hold"><Track part="body" turn="0:0 0.1:-90"/></Clip>
    </Controller>)";

std::optional<AnimatorController> Read(const std::string& name, std::string_view controllers) {
    // Gives every call a file of its own, so that none overwrites the text of an earlier one.
    static int fileCount = 0;
    const std::string path = fmt::format("clips{}", ++fileCount);
    LayoutFile::AddFolder(Paths::Data());
    Files::Write(Paths::Data() / (path + ".xml"), fmt::format("<Animations>{}</Animations>", controllers));
    std::vector<const XmlElement*> elements;
    for (const XmlElement& element : XmlElement::Load(path).children) {
        elements.push_back(&element);
    }
    return ReadController(name, elements);
}

Pixel PixelAt(Vector2 worldPoint) {
    // The screen is ten world units high and pixel rows run downwards. At 1280 by 720 a unit is 72
    // pixels, so (0, 1.16) lands on column 640, row 276.
    const Vector2 pixel = Screen::Size() / 2 + worldPoint * Vector2{1, -1} * (Screen::Size().y / 10);
    return Renderer::Draw().Rasterize().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

class Striker : public Component {
    COMPONENT(Striker, Component);

public:
    void Hit() {
        heard += "hit ";
        // Comes last, because the callback may destroy this component.
        if (onHit) {
            onHit();
        }
    }
    void Finish() { heard += "finish "; }

    std::string heard;
    Action onHit;
};

DESCRIBE(Striker) {
    HANDLERS(Hit, Finish);
}

class Animation : public testing::Test {
protected:
    Animation() { animator->SetController(&controller); }
    // The animator reads the controller until its unit is gone.
    ~Animation() override {
        if (unit) {
            unit->DestroyImmediate();
        }
    }

    const AnimatorController controller = Read("dot", kFighter).value();
    const Ref<Node> unit = Node::Create("Unit");
    const Ref<Animator> animator = unit->AddComponent<Animator>();
    const Ref<Striker> striker = unit->AddComponent<Striker>();
};

TEST_F(Animation, EventsComeOnceAndInOrderAtAnySpeedThenTheDefaultStateReturns) {
    // The hit is due at 0.09 seconds. At normal speed four frames reach 0.08 and five reach 0.10;
    // at double speed the third reaches 0.12. At 50 one frame covers a whole second, so Finish can
    // come along with the hit.
    for (const auto [speed, framesToHit] : {std::pair{1.0f, 5}, {2.0f, 3}, {50.0f, 1}}) {
        striker->heard.clear();
        animator->speed = speed;
        animator->Play("Strike");
        RunFrames(framesToHit - 1);
        EXPECT_EQ(striker->heard, "") << speed;
        RunFrames();
        EXPECT_THAT(striker->heard, testing::StartsWith("hit")) << speed;
        RunSeconds(1);
        EXPECT_EQ(striker->heard, "hit finish ") << speed;
        EXPECT_EQ(animator->State(), "Idle");
    }
}

TEST_F(Animation, EventsComeAfterTweensAndBeforeLateUpdates) {
    struct Witness : Component {
        void LateUpdate() override {
            // Stays silent until something was heard, or the frames before the hit would fill the
            // record.
            if (!order->empty()) {
                *order += "late ";
            }
        }
        std::string* order = nullptr;
    };
    unit->AddComponent<Witness>()->order = &striker->heard;
    Tween::After(unit, 0.09f, [this] { striker->heard += "tween "; });  // due in the same frame as the hit
    animator->Play("Strike");
    RunFrames(5);
    EXPECT_THAT(striker->heard, testing::StartsWith("tween hit late "));
}

TEST_F(Animation, ALoopKeepsItsBeatAcrossLongFrames) {
    animator->speed = 25;
    animator->Play("Drum");
    // One frame advances the clip by 25 * 0.02 = 0.5 seconds. With a length of 0.2 it starts at 0,
    // 0.2 and 0.4, and 0.1 is left over.
    RunFrames();
    EXPECT_EQ(striker->heard, "hit hit hit ");
    EXPECT_NEAR(animator->ClipTime(), 0.1f, 1e-4f);
}

TEST_F(Animation, AHandlerThatRestartsHidesOrDestroysDropsTheRestOfTheClip) {
    animator->speed = 50;
    // At speed 50 the one frame would also reach Finish, so a bare hit shows that the rest was
    // dropped. Destroying has to come last, as the other rounds still need the unit.
    for (const Action& interruption : std::vector<Action>{
             [&] { animator->Play("Strike"); }, [&] { unit->SetActive(false); }, [&] { unit->DestroyImmediate(); }}) {
        int hits = 0;
        unit->SetActive(true);
        striker->heard.clear();
        striker->onHit = [&] {
            ++hits;
            interruption();
        };
        animator->Play("Strike");
        RunFrames();
        EXPECT_EQ(hits, 1);
        EXPECT_TRUE(!striker || striker->heard == "hit ");
    }
    RunFrames();
}

TEST_F(Animation, DisablingPausesButDeactivatingForgetsTheClip) {
    animator->Play("Strike");
    animator->SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(striker->heard, "");
    animator->SetEnabled(true);
    // The second spent disabled does not count: the hit still takes its five frames.
    RunFrames(5);
    EXPECT_EQ(striker->heard, "hit ");

    unit->SetActive(false);
    unit->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(striker->heard, "hit ");
}

TEST_F(Animation, AFigureFollowsTheAnimatorAboveItAndTakesTintAndFlash) {
    const Ref<Figure> figure = Node::Create("Body", unit)->AddComponent<Figure>();
    figure->SetColor(kBlue);
    const Pixel blue{0, 0, 255, 255};
    const Pixel black{0, 0, 0, 255};
    EXPECT_EQ(PixelAt({0, 1.16f}), blue);

    animator->Play("Fall");
    RunSeconds(1);
    // Held at -90 degrees, the body has carried the arm from above the centre to its right.
    EXPECT_EQ(PixelAt({0, 1.16f}), black);
    figure->flash = kRed;
    // The flash adds red to the blue tint. Zero alpha then hides the figure although the flash is
    // still set.
    EXPECT_EQ(PixelAt({1.16f, 0}), (Pixel{255, 0, 255, 255}));
    figure->SetAlpha(0);
    EXPECT_EQ(PixelAt({1.16f, 0}), black);
}

TEST_F(Animation, OnACanvasAFigureFillsTheHeightOfItsNode) {
    const Ref<Node> slot = Node::Create("Slot", Node::Create("Canvas")->AddComponent<Canvas>()->node);
    slot->SetSize({100, 540});
    const Ref<Figure> figure = slot->AddComponent<Figure>();
    figure->SetLook(&controller);
    // 540 of the canvas's 1080 units are half the screen, or 5 of its 10 world units, centred on
    // zero.
    EXPECT_NEAR(figure->Bounds().min.y, -2.5f, 1e-3f);
    EXPECT_NEAR(figure->Bounds().max.y, 2.5f, 1e-3f);
}

TEST(AnimatorControllers, AMissingOneIsNoneAndAFaultNamesItsLine) {
    EXPECT_FALSE(Read("no_such_skin", kFighter));
    EXPECT_EQ(AnimatorController::Find("Animations/Enemy/../../Animations/Enemy/Boar/Controller"), nullptr);

    for (const auto [fault, message] : {
             std::pair{R"(<Clip name="A" length="0" then="loop"/>)", "a clip needs a length"},
             {R"(<Clip name="A" length="1" then="B"/>)", "nothing is named \"B\""},
             {R"(<Clip name="A" length="1"><Event at="2" name="Hit"/></Clip>)", "the event lies outside"},
             {R"(<Clip name="A" length="1"><Track part="p" x="1:0 0:1"/></Clip>)", "the keys are not in order"},
             {R"(<Clip name="A" length="1"><Track part="p" trun="0:1"/></Clip>)", "<Track> has no attribute"},
             {R"(<Clip name="A" length="1"/><Part name="p" parent="p"/>)", "\"parent\" goes round"},
         }) {
        const std::string xml = fmt::format("<Controller name='C'><Part name='p'/>\n{}</Controller>", fault);
        EXPECT_THAT([&] { Read("C", xml); }, ThrowsMessage<LayoutError>(HasSubstr(std::string(":2: ") + message)));
    }
}

TEST(Particles, TheyFlyWithoutTheGamesRandomSourceAndHideTheirNodeDrawnOrNot) {
    const Ref<ParticleSystem> sparks = Node::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->sprite = Sprite::Find("Particles/dot");
    sparks->burst = 1;
    sparks->direction = {90, 90};
    sparks->startSpeed = {10, 10};
    sparks->endColor = kWhite;
    sparks->hidesWhenDone = true;
    sparks->Play();

    Random::Seed(7);
    RunSeconds(0.3f);
    EXPECT_EQ(PixelAt({0, 3}), (Pixel{255, 255, 255, 255}));
    // Equal to the first number of a fresh source with the same seed, so the frames since the
    // seeding took none.
    EXPECT_EQ(Random::Source().Next(), RandomSource(7).Next());
    RunSeconds(0.3f);
    EXPECT_FALSE(sparks->node->IsActive());

    sparks->rate = 20;
    sparks->SetActive(true);
    RunSeconds(30);
    // A quad has four vertices. At 20 a second about 10 are alive if each lasts half a second;
    // were the dead kept, 30 seconds would leave about 600.
    EXPECT_NEAR(Renderer::Draw().vertices.size() / 4, 10, 1);
    sparks->Stop();
    RunSeconds(0.6f);
    EXPECT_FALSE(sparks->node->IsActive());
}

}  // namespace
}  // namespace asteron
