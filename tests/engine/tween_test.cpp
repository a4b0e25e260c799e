/*
 * Runs tweens on a fresh node and checks both the values they leave and how often their
 * completions fire. A test starts tweens through Tween, advances simulated time with RunSeconds or
 * RunFrames, then reads the node, a captured variable or the shared completions counter. Nothing
 * moves between those calls, so the order of starting, changing the node and running frames is
 * part of what is tested. Values read halfway get a tolerance, while end values are mostly
 * compared exactly, because a tween must land on its target and not merely near it.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "base/enum_names.h"
#include "engine/canvas/canvas.h"
#include "engine/component.h"
#include "engine/graphics/image.h"
#include "tests/support/frames.h"

namespace asteron {
namespace {

// Slack for values read in mid-run, where the summed frame times need not hit the wanted moment
// exactly.
constexpr float kTolerance = 1e-3f;

class Tweens : public testing::Test {
protected:
    float X() const { return node->Position().x; }

    Ref<Node> node = Node::Create("target");
    int completions = 0;
    // Captures the fixture by pointer, so every tween given this action adds to the same counter.
    Action count = [this] { ++completions; };
};

TEST_F(Tweens, EaseOutFromWhereTheTargetIsAfterTheDelayEvenWhileItIsInactive) {
    Tween::MoveX(node, 10, 1).SetDelay(0.1f).OnComplete(count);
    node->SetActive(false);
    node->SetPosition({2, 7});
    // After the delay of 0.1 s, half of the one-second move has run, and the default out-quad ease
    // is then at 0.75. From the x of 2 set after the call that gives 2 + 8 * 0.75 = 8; a start
    // taken when the tween was made would give 7.5.
    RunSeconds(0.6f);
    EXPECT_NEAR(X(), 8, kTolerance);
    RunSeconds(1);
    EXPECT_EQ(node->Position(), Vector3(10, 7));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillingOrLosingTheTargetSkipsTheCompletion) {
    Tween::MoveX(node, 1, 0).OnComplete(count);
    // The zero-length tween is killed before any update could complete it. The next one is lost in
    // mid-run, when its target is destroyed.
    Tween::KillAll(node);
    Tween::MoveX(node, 1, 1).OnComplete(count);
    RunFrames();
    node->DestroyImmediate();
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, AZeroLengthOneCompletesAtTheNextUpdateAndCallbacksMayAddOrKillOthers) {
    Tween victim;
    // The callback holds victim by reference, so it sees the handle assigned further down. It is
    // registered first and therefore runs before the victim in the same update.
    Tween::After(node, 0, [&] {
        victim.Kill();
        Tween::MoveX(node, 3, 0).OnComplete(count);
    });
    victim = Tween::MoveY(node, 5, 0).OnComplete(count);
    EXPECT_TRUE(victim.IsActive());
    RunFrames();
    // The killed tween has not written its y of 5, and the tween added inside the callback has to
    // wait for the next update, so x is still 0 as well.
    EXPECT_EQ(node->Position(), Vector3());
    EXPECT_EQ(completions, 0);
    RunFrames();
    EXPECT_EQ(node->Position(), Vector3(3, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EachKindChangesItsOwnValue) {
    const Ref<Image> image = node->AddComponent<Image>();
    const Ref<CanvasGroup> group = node->AddComponent<CanvasGroup>();
    float value = 0;
    Color shade;
    Tween::Rotate(node, 720, 0.2f);
    Tween::ScaleY(node, 3, 0.2f);
    Tween::Tint(image, kBlue, 0.2f);
    Tween::Fade(group, 0, 0.2f);
    Tween::Value(node, 10.0f, 20.0f, 0.2f, [&](float now) { value = now; });
    Tween::Value(node, kBlack, kWhite, 0.2f, [&](Color now) { shade = now; });

    RunSeconds(0.1f);  // three quarters of the way, out-quad
    EXPECT_NEAR(node->Rotation(), 540, kTolerance);
    EXPECT_NEAR(node->Scale().y, 2.5f, kTolerance);
    EXPECT_EQ(node->Scale().x, 1);
    // The image starts white, so red falls from 1 to 0.25 while blue, 1 at both ends, must not
    // drift at all.
    EXPECT_NEAR(image->GetColor().r, 0.25f, kTolerance);
    EXPECT_EQ(image->GetColor().b, 1);
    EXPECT_NEAR(group->alpha, 0.25f, kTolerance);
    EXPECT_NEAR(value, 17.5f, kTolerance);
    EXPECT_NEAR(shade.g, 0.75f, kTolerance);

    RunSeconds(0.2f);
    EXPECT_EQ(node->Rotation(), 720);
    EXPECT_EQ(image->GetColor(), kBlue);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(shade, kWhite);
}

TEST(Eases, FollowTheirCurvesFromZeroToOne) {
    // Each row is an ease, the fraction of time and the expected progress. The in-out curves are
    // sampled at 0.25, since at 0.5 they all pass through 0.5 and could not be told apart.
    // InOutQuad, for example, gives 2 * 0.25 * 0.25 = 0.125. The back curves leave the range 0 to
    // 1 on purpose.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.25f, 0.14645f},  {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::InBack, 0.5f, -0.08770f},     {Ease::OutBack, 0.5f, 1.08770f},  {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& [ease, fraction, progress] : cases) {
        EXPECT_NEAR(ApplyEase(ease, fraction), progress, 1e-4f) << EnumName(ease);
    }
    // An ease added to the enum without a row here makes the counts differ.
    EXPECT_EQ(std::size(cases), EnumValues<Ease>().size());
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(ApplyEase(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(ApplyEase(ease, 1), 1) << EnumName(ease);
    }
}

TEST_F(Tweens, AYoyoCountsLegs) {
    Tween::MoveX(node, 4, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    // Two loops are two legs of 0.2 s, out and back. At 0.3 s the second leg is half done, so x is
    // 4 * 0.5 = 2, and the whole tween ends at 0.4 s where it began.
    RunSeconds(0.3f);
    EXPECT_NEAR(X(), 2, kTolerance);
    RunSeconds(0.12f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AnEndlessLoopStartsEachRoundFromTheBeginning) {
    const Tween blink = Tween::MoveY(node, 10, 0.8f).SetEase(Ease::Linear).SetLoops(Tween::kForever).OnComplete(count);
    // A hundred full rounds and a quarter of the next give 10 * 0.25 = 2.5. Time left over at the
    // end of a round must carry into the next one, or the tween would lag further behind with each
    // round.
    RunSeconds(100 * 0.8f + 0.2f);
    EXPECT_NEAR(node->Position().y, 2.5f, 0.01f);
    EXPECT_TRUE(blink.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, StoppedTimeHoldsAllButTheUnscaled) {
    Time::SetScale(0);
    // Even a delay of zero must wait while the time scale is 0, and it fires in the first frame
    // after the scale is back at 1.
    Delay::Action(0, count);
    Tween::MoveX(node, 1, 0.1f).SetUnscaled();
    RunSeconds(1);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(completions, 0);
    Time::SetScale(1);
    RunFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurnAndAgainForEachLoop) {
    Tween::Sequence(node)
        .Append(Tween::Jump(node, {4, 0}, 3, 1, 0.2f))
        .Join(Tween::Scale(node, 2, 0.1f))
        .AppendInterval(0.2f)
        .AppendCallback(count)
        .SetLoops(2);
    RunSeconds(0.1f);
    EXPECT_NEAR(node->Position().y, 3, kTolerance);
    EXPECT_NEAR(node->Scale().x, 2, kTolerance);
    // A round lasts 0.2 + 0.2 = 0.4 s, with the joined scale running beside the jump. At 0.5 s the
    // second round is 0.1 s old, so x is halfway to 4 again and the callback has run once.
    RunSeconds(0.4f);
    EXPECT_NEAR(X(), 2, kTolerance);
    EXPECT_EQ(completions, 1);
    RunSeconds(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, AShakeEndsWhereItBegan) {
    Tween::Shake(node, 0.2f, 1, 20);
    RunFrames(2);
    EXPECT_GT(node->Position().Length(), 0);
    RunSeconds(0.2f);
    // The comparison is exact, so the starting position has to be restored and not just
    // approached.
    EXPECT_EQ(node->Position(), Vector3());
}

TEST_F(Tweens, TypedTextKeepsCharactersAndTagsWhole) {
    std::vector<std::string> shown;
    Tween::TypeText(node, "가<color=red>나<b>다</b></color>!", 0.2f, [&](const std::string& text) {
        // The same text may be reported in several frames, so only changes are kept. Each kept
        // text closes the tags still open at that point.
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
    });
    RunSeconds(0.3f);
    EXPECT_THAT(shown, testing::ElementsAre("", "가", "가<color=red>나</color>", "가<color=red>나<b>다</b></color>",
                                            "가<color=red>나<b>다</b></color>!"));
}

}  // namespace
}  // namespace asteron
