/*
 * Sends pointer, key and text events to controls built from layout and checks which of them
 * respond. Button events are gathered by Watch into one trace, with + for a press, - for a release
 * and ! for a click, which Heard returns and empties. A test therefore builds, watches, sends
 * input and then compares the trace, in that order. The slider and input field tests add their own
 * handlers to the same trace.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace asteron {
namespace {

class Controls : public CanvasTest {
protected:
    // Handlers are added on each call, so watching the same buttons twice would double their
    // marks. The name is captured by value because the loop's copy is gone when an event fires.
    void Watch(const Ref<Node>& top) {
        for (const Ref<Button>& button : top->GetComponentsInChildren<Button>()) {
            const std::string name = button->node->Name();
            button->onPress.Add([this, name] { trace += "+" + name; });
            button->onRelease.Add([this, name] { trace += "-" + name; });
            button->onClick.Add([this, name] { trace += "!" + name; });
        }
    }

    std::string Heard() { return std::exchange(trace, {}); }

    std::string trace;
};

TEST_F(Controls, TheTopmostTakerGetsTheTap) {
    // The snippet follows button a in the tree and so lies above it, and the tap falls on the
    // middle. The 5 wide button at 20 still wins, since its image of 90 spans -25 to 65 and passes
    // the tap to its parent. The mask of 10 at 20 shows only 15 to 25, so its button misses the
    // tap and a gets it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Button name="b" size="50"/>)", "+b-b!b"},
        {R"(<Image size="50"/>)", "+a-a!a"},
        {R"(<Image size="50" takesTaps="true"/>)", ""},
        {R"(<Button name="b" size="50" interactable="false"/>)", ""},
        {R"(<Button name="b" size="5" pos="20 0"><Image size="90" takesTaps="true"/></Button>)", "+b-b!b"},
        {R"(<Node blocksTaps="false"><Button name="b" size="50"/></Node>)", "+a-a!a"},
        {R"(<Mask size="10" pos="20 0"><Button name="b" size="90"/></Mask>)", "+a-a!a"},
        {R"(<Button name="b" size="50" scale="0"/>)", "+a-a!a"},
        {R"(<Slider size="50"/>)", "+a-a!a"},
        {R"(<Canvas order="5"><Button name="b" size="50"/></Canvas><Button name="c" size="50"/>)", "+c-c!c"},
    };
    for (const auto& [above, expected] : cases) {
        Build(std::string(R"(<Button name="a" size="100"/>)") + above);
        Watch(canvas);
        Tap({});
        EXPECT_EQ(Heard(), expected) << above;
    }
}

// Neither the controls of the group nor those beneath it hear a tap on it, nor a click begun before it turned deaf.
TEST_F(Controls, AGroupThatIsNotInteractableSwallowsTheTapsOnIt) {
    Build(R"(<Button name="a" size="100"/><Node name="group"><Button name="b" size="50"/></Node>)");
    Watch(canvas);
    Down({});
    // The group turns deaf between press and release: b still hears the release, which ends its
    // press, but no click.
    canvas->Find("group")->AddComponent<CanvasGroup>()->interactable = false;
    Up({});
    EXPECT_EQ(Heard(), "+b-b");
    Tap({});
    // At 40 the point is outside b, which ends at 25, but inside a, which ends at 50.
    Tap({40, 0});
    EXPECT_EQ(Heard(), "+a-a!a");
}

TEST_F(Controls, AReleaseReachesThePressedButtonWhateverHappened) {
    Build(R"(<Button name="a" size="100"/><Button name="b" size="100" pos="300 0"/>)");
    Watch(canvas);
    Down({});
    // The pointer is let go over b, yet the release goes to a, which was pressed; there is no
    // click, and b hears nothing.
    Up({300, 0});
    EXPECT_EQ(Heard(), "+a-a");

    Down({});
    Get<Button>("a")->SetInteractable(false);
    canvas->Find("a")->SetActive(false);
    Up({});
    EXPECT_EQ(Heard(), "+a-a");

    // This handler runs after the one from Watch, so -b is noted before the button destroys
    // itself. No click may follow from the destroyed node.
    Get<Button>("b")->onRelease.Add([this] { canvas->Find("b")->DestroyImmediate(); });
    Tap({300, 0});
    EXPECT_EQ(Heard(), "+b-b");
}

TEST_F(Controls, ADragInAScrollViewCancelsTheTapButAWobbleDoesNot) {
    Build(R"(<ScrollView size="200"><Column><Button name="a" height="900"/></Column></ScrollView>)");
    Watch(canvas);
    Down({});
    // Moving by 5 still counts as a tap, whereas the move by 50 below releases the button at once,
    // without a click, and leaves nothing for the later Up to report.
    Up({0, 5});
    EXPECT_EQ(Heard(), "+a-a!a");
    Down({});
    Move({0, 50});
    EXPECT_EQ(Heard(), "+a-a");
    Up({0, 50});
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, WorldNodesAreTappedThroughTheCameraAndUnderTheCanvas) {
    Build(R"(<Button name="hud" size="20"/>)");
    const Ref<Node> enemy = Node::Create("enemy");
    enemy->SetSize({2, 2});
    enemy->SetPosition({30, 0});
    enemy->AddComponent<Button>();
    // As a child of the enemy the camera looks straight at it, so the enemy is at the middle of
    // the screen despite its x of 30. The tap at 0 meets the hud, which reaches only to 10, and
    // the tap at 50 passes beside it to the enemy.
    Node::Create("Camera", enemy)->AddComponent<Camera>();
    Watch(canvas);
    Watch(enemy);
    Tap({});
    Tap({50, 0});
    EXPECT_EQ(Heard(), "+hud-hud!hud+enemy-enemy!enemy");
    // The enemy isn't under the canvas, so TearDown would leave it to the next test.
    enemy->DestroyImmediate();
}

TEST_F(Controls, AToggleGroupKeepsOneOn) {
    Build(R"(<ToggleGroup><Toggle name="a" size="50" isOn="true"><Node bind="toggleMark"/></Toggle>
             <Toggle name="b" size="50" pos="100 0"/></ToggleGroup>)");
    Tap({100, 0});
    // The second tap hits a toggle that is already on, and the group doesn't let it go off.
    Tap({100, 0});
    EXPECT_TRUE(Get<Toggle>("b")->IsOn());
    EXPECT_FALSE(Get<Toggle>("a")->IsOn());
    EXPECT_FALSE(canvas->Find("toggleMark")->IsActive());
}

TEST_F(Controls, ASliderFollowsThePointerInWholeSteps) {
    Build(R"(<Slider name="frame" size="200 40" maxValue="4" wholeNumbers="true">
               <Node bind="sliderFill" anchor="fill" margin="10"/><Node bind="sliderHandle" size="20"/></Slider>)");
    const Ref<Slider> slider = Get<Slider>("frame");
    slider->onValueChanged.Add([this](float value) { trace += fmt::format("{} ", value); });
    slider->onRelease.Add([this] { trace += "up"; });
    Down({-40, 0});
    // The value is 1 of 4, so the fill takes a quarter of the 180 left between its margins, which
    // is 45.
    EXPECT_EQ(Box("sliderFill"), "10 10 45 20");
    Move({-60, 0});
    // The move to -60 still rounds to 1 and is not reported again. Letting go far outside the
    // slider holds the value at its maximum of 4 and centres the handle on the right edge, 190 +
    // 10.
    Up({900, 300});
    EXPECT_EQ(Heard(), "1 4 up");
    EXPECT_EQ(Box("sliderHandle"), "190 10 20 20");
    // NaN compares false with any bound, so an ordinary clamp could let it through; the slider has
    // to end at 0.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(Controls, AnInputFieldComposesWithinItsLimit) {
    Build(R"(<InputField name="field" size="400 60" characterLimit="4"><Text bind="inputText"/></InputField>)");
    const Ref<InputField> field = Get<InputField>("field");
    field->onSubmit.Add([this](const std::string& text) { trace += "submit:" + text; });
    field->onEndEdit.Add([this](const std::string& text) { trace += " end:" + text; });
    Tap({});
    // The line break is dropped. Left puts the caret between the two letters, where the
    // composition is shown but is not yet part of the field's text, and Backspace leaves the
    // letters already entered alone.
    Input::QueueText("가\n나");
    Input::QueueKey(Key::Left);
    Input::QueueComposition("하");
    Input::QueueKey(Key::Backspace);
    RunFrames();
    EXPECT_EQ(Get<Text>("inputText")->GetText(), "가하나");
    EXPECT_EQ(field->GetText(), "가나");

    // The emoji does not get in, and Delete removes the letter after the caret. Enter takes up the
    // syllable still being composed before it submits, then ends the edit, so the text queued
    // after it is ignored.
    Input::QueueText("한😀");
    Input::QueueKey(Key::Delete);
    Input::QueueComposition("글");
    Input::QueueKey(Key::Enter);
    Input::QueueText("늦음");
    RunFrames();
    EXPECT_EQ(Heard(), "submit:가한글 end:가한글");
    EXPECT_EQ(field->GetText(), "가한글");

    Tap({});
    // The field uses up the Escape that ends its edit, so the rest of the game doesn't see it. The
    // next one finds no edit going on and is reported, until frames have run again.
    Input::QueueKey(Key::Escape);
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
    EXPECT_EQ(Heard(), " end:가한글");
    Input::QueueKey(Key::Escape);
    RunFrames();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
}

}  // namespace
}  // namespace asteron
