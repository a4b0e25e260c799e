#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/component.h"
#include "tests/support/frames.h"

namespace asteron {
namespace {

constexpr float kTolerance = 1e-3f;

class Tweens : public testing::Test {
protected:
    float X() const { return node->Position().x; }

    Ref<Node> node = Node::Create("target");
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Tweens, EaseOutFromWhereTheTargetIsAfterTheDelayEvenWhileItIsInactive) {
    Tween::MoveX(node, 10, 1).SetDelay(0.1f).OnComplete(count);
    node->SetActive(false);
    node->SetPosition({2, 7});
    RunSeconds(0.6f);
    EXPECT_NEAR(X(), 8, kTolerance);
    RunSeconds(1);
    EXPECT_EQ(node->Position(), Vector3(10, 7));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillingOrLosingTheTargetSkipsTheCompletion) {
    Tween::MoveX(node, 1, 0).OnComplete(count);
    Tween::KillAll(node);
    Tween::MoveX(node, 1, 1).OnComplete(count);
    RunFrames();
    node->DestroyImmediate();
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, AYoyoCountsLegs) {
    Tween::MoveX(node, 4, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    RunSeconds(0.3f);
    EXPECT_NEAR(X(), 2, kTolerance);
    RunSeconds(0.12f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, StoppedTimeHoldsAllButTheUnscaled) {
    Time::SetScale(0);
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
    EXPECT_EQ(node->Position(), Vector3());
}

TEST_F(Tweens, TypedTextKeepsCharactersAndTagsWhole) {
    std::vector<std::string> shown;
    Tween::TypeText(node, "가<color=red>나<b>다</b></color>!", 0.2f, [&](const std::string& text) {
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
