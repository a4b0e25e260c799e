/*
 * Checks that XML layouts become node trees with bound fields and connected handlers, and that
 * scenes built from them load in a fixed order. Two small components describe their fields,
 * signals and handlers to the layout system; tests write a file, load it as a prefab and inspect
 * the instance. The tower's hooks and the scene announcement write into one shared trace, which
 * the scene test clears before use.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/describe.h"
#include "engine/layout/layout_file.h"
#include "engine/scenes.h"
#include "engine/tween/tween.h"
#include "tests/support/frames.h"

namespace asteron {
namespace {

std::string trace;

class Bell : public Component {
    COMPONENT(Bell, Component);

public:
    Event<int> onRing;
    Ref<Node> label;
};

DESCRIBE(Bell) {
    OPTIONAL_FIELDS(label);
    SIGNALS(onRing);
}

class Tower : public Component {
    COMPONENT(Tower, Component);

public:
    // Reads the label, so the layout has to bind it before the node is enabled.
    void OnEnable() override { trace += "enable:" + label->Name() + " "; }
    void Start() override { trace += "start "; }
    void OnDestroy() override { trace += "destroy "; }
    void OnRing(int strokes) { heard.push_back(strokes); }

    Ref<Node> label;
    std::vector<Ref<Bell>> bells;
    Prefab spare;
    float height = 0;
    std::vector<int> heard;
};

DESCRIBE(Tower) {
    FIELDS(label);
    OPTIONAL_FIELDS(bells, spare);
    type.AddProperty("towerHeight", ASTERON_ACCESS(height));
    HANDLERS(OnRing);
}

// As the file of a feature adds its button to a screen with many.
const HandlerOf<Tower> kToll("OnToll", [](Tower& tower) { tower.heard.push_back(0); });

void WriteLayout(const std::string& path, std::string_view xml) {
    LayoutFile::AddFolder(Paths::Data());
    Files::Write(Paths::Data() / (path + ".xml"), xml);
}

TEST(Layout, WidgetsTakeParametersChildrenAndTheirUsersNames) {
    // The rope parameter decides whether the Rope node is made, title falls back to Plain, and
    // children given by a user of the widget land in Body.
    WriteLayout("BellWidget", R"(
        <Bell param.title="Plain" param.rope="">
          <Node name="$title" bind="label"/>
          <Node name="Rope" if="$rope"/>
          <Node name="Body" slot="true"/>
        </Bell>)");
    // The repeat makes Bell1 and Bell2 through $n, so bells holds those two at 0 and 1 and the
    // roped one at 2. The template becomes the prefab in spare and adds no child to the tower.
    // Sign binds to the tower's label although it ends up under a Bell that has a label too, since
    // it is written in the tower's file and not in the widget's.
    WriteLayout("Belfry", R"xml(
        <Tower towerHeight="2.5">
          <Node use="BellWidget" repeat="2" title="Bell$n" bind="bells" onRing="OnRing"/>
          <Node use="BellWidget" rope="true" bind="bells" onRing="OnRing(12)">
            <Set node="Rope" alpha="0.5"/>
            <Node name="Sign" bind="label"/>
          </Node>
          <Node use="BellWidget" bind="spare" template="true"/>
        </Tower>)xml");

    const Ref<Tower> tower = Prefab::Load("Belfry").Instantiate<Tower>();
    EXPECT_EQ(tower->height, 2.5f);
    EXPECT_EQ(tower->label->Path(), "Belfry/BellWidget/Body/Sign");
    ASSERT_EQ(tower->node->ChildCount(), 3);
    EXPECT_EQ(tower->bells[1]->label->Name(), "Bell2");
    EXPECT_FALSE(tower->bells[1]->node->Find("Rope"));
    EXPECT_EQ(tower->bells[2]->node->Find("Rope")->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_EQ(tower->spare.Instantiate<Bell>()->label->Name(), "Plain");

    // The first bell passes its own 3 on to OnRing, while the third was wired as OnRing(12), so
    // the fixed argument replaces the 3.
    tower->bells[0]->onRing(3);
    tower->bells[2]->onRing(3);
    EXPECT_THAT(tower->heard, testing::ElementsAre(3, 12));
}

TEST(Layout, AnAddedHandlerAnswersLikeADescribedOneAndKeepsItsName) {
    WriteLayout("Chapel", R"(
        <Tower>
          <Node bind="label"/>
          <Bell bind="bells" onRing="OnToll"/>
          <Bell bind="bells" onRing="OnRing"/>
        </Tower>)");
    const Ref<Tower> tower = Prefab::Load("Chapel").Instantiate<Tower>();
    tower->bells[0]->onRing(3);
    tower->bells[1]->onRing(3);
    EXPECT_THAT(tower->heard, testing::ElementsAre(0, 3));
    // The name is already taken by kToll, so a second handler under it is refused.
    EXPECT_THROW(HandlerOf<Tower>("OnToll", [](Tower&) {}), std::logic_error);
}

TEST(Layout, AnchorsAndMarginsPlaceTheRectangle) {
    WriteLayout("Frame", R"(
        <Node size="400 200">
          <Node anchor="fill" margin="10 20 30 40"/>
          <Node anchor="top-right" size="50" margin="10"/>
          <Node anchor="fill-bottom" height="60" margin="20 5"/>
        </Node>)");
    const Ref<Node> frame = Prefab::Load("Frame").Instantiate();
    // The frame spans -200 to 200 by -100 to 100. Margins go left, top, right, bottom: left is
    // -200 + 10, top 100 - 20, right 200 - 30 and bottom -100 + 40.
    EXPECT_EQ(frame->Child(0)->WorldRect(), (Rect{{-190, -60}, {170, 80}}));
    EXPECT_EQ(frame->Child(1)->WorldRect(), (Rect{{140, 40}, {190, 90}}));
    // Two margins mean the sides, then top and bottom: the strip starts 5 above the frame's lower
    // edge, at -95, and is 60 high, up to -35.
    EXPECT_EQ(frame->Child(2)->WorldRect(), (Rect{{-180, -95}, {180, -35}}));
}

TEST(Layout, EveryMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Steeple/>", "unknown component Steeple"},
        {"<Node colour='red'/>", "no component of this node has the attribute colour"},
        {"<Node size='wide'/>", "size: \"wide\" is not a number"},
        {"<Node bind='door'/>", "no enclosing component has the field door"},
        {"<Bell onRing='OnKnock'/>", "no enclosing component has the handler OnKnock"},
        {"<Tower/>", "Tower has unbound fields: label"},
        {"<Tower><Node bind='label bells'/></Tower>", "the node has no Bell"},
        {"<Node use='Nowhere'/>", "there is no layout Nowhere"},
        {"<Node name='$who'/>", "unknown parameter $who"},
        {"<Node style='gothic'/>", "unknown style gothic"},
        {"<Node name=/>", ""},
    };
    int number = 0;
    for (const auto& [element, reason] : cases) {
        const std::string path = fmt::format("Broken{}", ++number);
        WriteLayout(path, fmt::format("<Node>\n{}\n</Node>", element));
        EXPECT_THAT([&] { Prefab::Load(path).Instantiate(); },
                    testing::ThrowsMessage<LayoutError>(testing::HasSubstr(path + ".xml:2: " + reason)));
    }
}

TEST(Scenes, AreEnabledThenAnnouncedThenStartedAndTakeAllButKeptNodesWithThem) {
    WriteLayout("Scenes/Town", "<Tower><Node bind='label'/></Tower>");
    const Subscription announcement = Scenes::loaded.Subscribe([](const std::string& name) { trace += name + " "; });
    trace.clear();
    Scenes::Load("Town");
    RunFrames(2);
    EXPECT_EQ(std::exchange(trace, {}), "enable:label Town start ");

    const Ref<Node> stray = Node::Create("stray");
    const Ref<Node> kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    Time::SetScale(2);
    bool isDelayedActionCalled = false;
    Delay::Action(0.1f, [&] { isDelayedActionCalled = true; });
    Scenes::Load("Town");
    // A single frame destroys the old scene, enables the new one and announces it; Start waits for
    // a later frame and so is absent from the trace below.
    RunFrames();
    EXPECT_EQ(trace, "destroy enable:label Town ");
    EXPECT_FALSE(stray);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Time::Scale(), 2);
    Time::SetScale(1);
    // Runs far past the 0.1 seconds of the delay, which went away with the scene that was current
    // when it was set.
    RunSeconds(1);
    EXPECT_FALSE(isDelayedActionCalled);
}

}  // namespace
}  // namespace asteron
