/*
 * Opens the two kinds of popup, taps their buttons through the real input queue and checks the
 * callbacks and whether the popup's node is gone. A Ref tests false once its node is destroyed,
 * which is how closing is observed.
 */
#include "ui/platform_popups/platform_popups.h"

#include <gmock/gmock.h>

#include "engine/canvas/input.h"
#include "engine/graphics/text.h"
#include "tests/support/frames.h"

namespace asteron::Zum {
namespace {

// The button's centre is read only after a first run of frames, when the popup has been laid out.
// The frames at the end deliver the queued press and release and let a closing popup go.
void TapButton(const Ref<Node>& popup, const std::string& name) {
    RunFrames();
    const Vector2 pixel = Input::PointToPixel(popup->Find("Panel/Buttons/" + name)->WorldRect().Center());
    Input::QueuePointerDown(pixel);
    Input::QueuePointerUp(pixel);
    RunFrames(2);
}

TEST(PlatformPopups, AQuestionGivesItsAnswerAndCloses) {
    std::vector<bool> answers;
    for (const char* button : {"BtnYes", "BtnNo"}) {
        const Ref<Node> popup =
            TwoButtonPopup::Create("점검 안내", "계속할까요?", [&](bool yes) { answers.push_back(yes); });
        EXPECT_EQ(popup->Find("Panel/ContentsText")->GetComponent<Text>()->GetText(), "<b>점검 안내</b>\n계속할까요?");
        TapButton(popup, button);
        EXPECT_FALSE(popup);
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST(PlatformPopups, ANoticeClosesOnlyWhenItHasACallback) {
    int closed = 0;
    const Ref<Node> heard = NotiPopup::Create("알림", "점검이 끝났습니다.", [&] { ++closed; });
    TapButton(heard, "BtnYes");
    EXPECT_FALSE(heard);
    EXPECT_EQ(closed, 1);

    const Ref<Node> unheard = NotiPopup::Create("알림", "점검 중입니다.", nullptr);
    TapButton(unheard, "BtnYes");
    ASSERT_TRUE(unheard);
    // Without a callback the tap leaves the popup open, so the test has to remove it.
    unheard->DestroyImmediate();
}

}  // namespace
}  // namespace asteron::Zum
