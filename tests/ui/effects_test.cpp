/*
 * Checks small visual components by building each from a one-line layout, running time forward and
 * reading the node's state. Build writes the layout into the test's own data folder and loads it
 * from there, so no shipped layout is involved.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/layout_file.h"
#include "engine/layout/prefab.h"
#include "engine/screen.h"
#include "tests/support/frames.h"
#include "ui/effects/material_container.h"

namespace asteron {
namespace {

// The name serves as both file name and layout name, so each layout within a test has its own.
Ref<Node> Build(const std::string& name, std::string_view layout) {
    LayoutFile::AddFolder(Paths::Data());
    Files::Write(Paths::Data() / (name + ".xml"), layout);
    return Prefab::Load(name).Instantiate();
}

TEST(Effects, ABossMarkHiddenDuringItsDelayStartsOverWhenShownAgain) {
    const Ref<Node> mark = Build("Mark", R"(<BossOnTweener with="Image" bind="image" startDelay="0.5"/>)");
    RunSeconds(0.2f);
    mark->SetActive(false);
    RunSeconds(1);
    mark->SetActive(true);
    RunSeconds(0.4f);
    // The mark has now been active for 0.2 + 0.4 = 0.6 s, more than its delay of 0.5 s. It still
    // has its resting scale because the delay began anew when it was shown.
    EXPECT_FLOAT_EQ(mark->Scale().x, 0.8f);
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(mark->Scale().x, 1.2f);
    RunSeconds(0.3f);
    // Now 1.6 s after being shown, 1.1 s past the delay, the scale has dropped from its peak.
    EXPECT_LT(mark->Scale().x, 1) << "the second pulse";
}

TEST(Effects, SelfDestructRemovesItsNodeUnlessItsDelayIsZero) {
    const Ref<Node> brief = Build("Brief", "<SelfDestruct/>");
    const Ref<Node> lasting = Build("Lasting", R"(<SelfDestruct selfdestruct_in="0"/>)");
    // The two checks put the default delay between 3.9 and 4.1 s. A reference to a destroyed node
    // turns false.
    RunSeconds(3.9f);
    EXPECT_TRUE(brief);
    RunSeconds(0.2f);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
}

TEST(ScreenFitting, TheWholeReferenceAreaShowsAtEveryShape) {
    const Ref<Node> canvas = Build("Fitted", R"(<Canvas with="CanvasScalerManager"/>)");
    // The smaller ratio to 1920x1080 sets the scale: 1600x720 gives 0.83 and 0.67, so the height
    // fits and the width grows to 1600 / 0.67 = 2400 units.
    const std::pair<Vector2, Vector2> cases[] = {
        {{1024, 768}, {1920, 1440}}, {{1280, 720}, {1920, 1080}}, {{1600, 720}, {2400, 1080}}};
    for (const auto& [pixels, units] : cases) {
        Screen::SetSize(pixels);
        EXPECT_LT((canvas->Size() - units).Length(), 0.1f) << pixels.x;
    }
}

TEST(Effects, AnEffectSwitchedOnAgainLosesTheFlashOfItsLastUse) {
    const Ref<Node> hit = Build("Hit", R"(<SpriteMaterialSetter with="SpriteRenderer"/>)");
    const Ref<SpriteRenderer> renderer = hit->GetComponent<SpriteRenderer>();
    renderer->additive = true;
    renderer->flash = kWhite;
    hit->SetActive(false);
    hit->SetActive(true);
    EXPECT_TRUE(renderer->additive) << "nothing to take the default from yet";

    // From here on there is a default material to return to, so the same off and on now resets the
    // renderer. The check above needs this not to have run before.
    MaterialContainer::Init();
    hit->SetActive(false);
    hit->SetActive(true);
    EXPECT_FALSE(renderer->additive);
    EXPECT_EQ(renderer->flash, kBlack);
}

}  // namespace
}  // namespace asteron
