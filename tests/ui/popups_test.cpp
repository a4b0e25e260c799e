/*
 * Tests the popup stack together with the back key, timed popups and toasts. CreatePopup pushes
 * onto the stack; Close, a tap or the back key takes an entry off and raises popupClosed, whose
 * flag the fixture records. Popups with an exit animation leave the stack before their node is
 * destroyed, so the tests check the stack and the Ref separately and run frames or seconds in
 * between.
 */
#include "engine/canvas/screen_map.h"
#include "engine/graphics/text.h"
#include "net/net_connection.h"
#include "tests/support/log_capture.h"
#include "tests/support/ui_scene.h"
#include "ui/dialogs/alert_popup.h"
#include "ui/dialogs/in_develop_popup.h"
#include "ui/dialogs/review_popup.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

using namespace PopupContainer;
using testing::ElementsAre;

class PopupStack : public UiScene {
protected:
    PopupStack() {
        Ui::Events().popupClosed.Add([this](bool mayReleaseBoss) { bossReleases.push_back(mayReleaseBoss); });
    }

    std::vector<bool> bossReleases;
};

TEST_F(PopupStack, OnlyClosingTheLastReleasesTheBoss) {
    const auto bottom = CreatePopup<InDevelopPopup>();
    const auto overlay = CreatePopup<InDevelopPopup>();
    // Passing false makes the new popup hide the one directly beneath it, while bottom, two levels
    // down, stays active. Closing the cover shows overlay again.
    const auto cover = CreatePopup<SimpleTextPopup>(false);
    EXPECT_TRUE(bottom->node->IsActive());
    EXPECT_FALSE(overlay->node->IsActive());
    // With two popups of one type open, the search gives the older.
    EXPECT_EQ(FindPopup<InDevelopPopup>(), bottom);

    PressBack();
    EXPECT_FALSE(cover);
    EXPECT_TRUE(overlay->node->IsActive());
    PressBack();
    Tap(bottom->node->Find("Close"));
    EXPECT_FALSE(bottom);
    EXPECT_THAT(bossReleases, ElementsAre(false, false, true));
}

TEST_F(PopupStack, ASecondCloseLeavesThePopupBelowOnTheStack) {
    const auto lower = CreatePopup<InDevelopPopup>();
    const auto upper = CreatePopup<SimpleTextPopup>();
    upper->Close();
    // The second call must not pop again, or lower would lose its entry while still on the screen.
    upper->Close();
    EXPECT_EQ(GetActivatedPopup(), lower);
}

TEST_F(PopupStack, ClosingALowerPopupTakesTheTopEntry) {
    const auto lower = CreatePopup<InDevelopPopup>();
    const auto upper = CreatePopup<SimpleTextPopup>();
    // A close pops the top entry whichever popup asks for it. Here upper's entry goes and lower's
    // stays, but lower itself is destroyed, so no popup counts as active although upper still
    // exists.
    lower->Close();
    RunFrames();
    EXPECT_TRUE(upper);
    EXPECT_FALSE(GetActivatedPopup());
    upper->Close();
    EXPECT_THAT(PopupContainer::Popups(), testing::IsEmpty());
}

// While it slides out, the back key goes to the popup beneath it, but a tap on the panel reaches neither: not the
// panel, which has done its part, nor what the player sees only through it.
TEST_F(PopupStack, ASidePanelLeavesTheStackAtOnceAndExitsOnce) {
    const auto below = CreatePopup<InDevelopPopup>();
    const auto side = CreatePopup<SideRewardPopup>();
    int closes = 0;
    side->SetOnClose([&] { ++closes; }).SetBlockBackKey();
    // Half a second is enough for the panel to slide in and come to rest at 0.
    RunSeconds(0.5f);
    EXPECT_EQ(side->ownerRt->AnchoredPosition().x, 0);
    const Vector2 middle = side->ownerRt->WorldRect().Center();
    ASSERT_TRUE(ScreenMap().HandlerAt(middle)->node->IsWithin(*side->node));

    side->Close();
    side->Close();
    EXPECT_EQ(GetActivatedPopup(), below);
    // The panel is still what a tap hits, so it shields the popup below, yet no handler answers
    // there any more.
    EXPECT_TRUE(ScreenMap().TapTargetAt(middle)->IsWithin(*side->node));
    EXPECT_FALSE(ScreenMap().HandlerAt(middle));
    // The block set above lasts until the panel is gone, so this press does not close the popup
    // below.
    PressBack();
    EXPECT_TRUE(below);
    EXPECT_EQ(closes, 0);
    RunSeconds(0.4f);
    EXPECT_FALSE(side);
    // The callback waits for the end of the slide and runs once, despite the two calls to Close.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(BackKeyManager::instance->isBlock);
}

TEST_F(PopupStack, APanelWiderThanTheUsualSlideStillEntersFromOffTheScreen) {
    const auto side = CreatePopup<SideRewardPopup>();
    RunSeconds(0.5f);
    const Ref<Node> panel = side->ownerRt;
    panel->SetSizeDelta({1400, panel->SizeDelta().y});
    // The panel comes in from the left, so it is hidden while its right edge has not passed its
    // parent's left edge. The small margin absorbs float rounding.
    const auto isOffScreen = [&] { return panel->WorldRect().max.x <= panel->Parent()->WorldRect().min.x + 0.001f; };

    // The entrance is replayed after the widening, so the start position has to follow the panel's
    // present width of 1400.
    side->OnEnter();
    EXPECT_TRUE(isOffScreen());
    RunSeconds(0.5f);
    EXPECT_FALSE(isOffScreen());
}

TEST_F(PopupStack, TheBackKeyAsksBeforeQuitting) {
    // With nothing on the stack the back key opens the question. The next press closes it, and the
    // third opens it again for the left button.
    PressBack();
    ASSERT_TRUE(FindPopup<SimpleTextPopup>());
    PressBack();
    PressBack();
    Tap(FindPopup<SimpleTextPopup>()->leftGlobalButtonView->node);
    EXPECT_FALSE(Engine::IsQuitting());
    // Closing the question reports false both times, although no other popup was left on the
    // stack.
    EXPECT_THAT(bossReleases, ElementsAre(false, false));

    PressBack();
    Tap(FindPopup<SimpleTextPopup>()->rightGlobalButtonView->node);
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(PopupStack, TheBackKeyFollowsTheScene) {
    // In Title and PVP the popup's node name decides whether the back key may close it, while in
    // RushTower even an ordinary name stays open.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Title", "LoginSelectPopup", false},
        {"Title", "Other", true},
        {"PVP", "PvPResultPopup", false},
        {"PVP", "Other", true},
        {"Story", "Other", true},
        {"Lobby", "Other", true},
        {"RushTower", "Other", false},
    };
    for (const auto& [scene, name, closes] : cases) {
        Scenes::loaded(scene);
        PressBack();
        // Two things are checked here: in these scenes a press with no popup open does not raise
        // the quit question, and a popup that the previous row left open is no longer active after
        // the load.
        EXPECT_FALSE(GetActivatedPopup()) << scene;
        const auto popup = CreatePopup<InDevelopPopup>();
        popup->node->SetName(name);
        PressBack();
        EXPECT_EQ(!popup, closes) << scene << " " << name;
    }
}

// A press while a request shows the loading indicator is dropped, not kept for later.
TEST_F(PopupStack, TheBackKeyIsDeafWhileTheLoadingIndicatorShows) {
    NetConnection::Init();
    Scenes::loaded("Game");
    const auto popup = CreatePopup<InDevelopPopup>();
    const int handle = NetConnection::Increase();
    ASSERT_TRUE(NetConnection::IsLoadingShown());
    PressBack();
    NetConnection::Decrease(handle);
    // A press that had been kept would take effect in these frames, now that the indicator is
    // released.
    RunFrames();
    EXPECT_TRUE(popup);
    PressBack();
    EXPECT_FALSE(popup);
}

TEST_F(PopupStack, AnAlertCountsDownUnlessItIsClickedFirst) {
    int clicks = 0;
    const auto alert = CreatePopup<AlertPopup>();
    alert->SetOnClick([&] { ++clicks; }).SetAutoClick(2);
    RunSeconds(1.5f);
    // Half a second is left of the two, and the text rounds it up to 1.
    EXPECT_EQ(alert->autoClickTimerText->GetText(), "1초 후 자동클릭 됩니다");
    EXPECT_EQ(clicks, 0);
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);

    alert->SetAutoClick(2);
    // The tap clicks at once and ends the countdown; otherwise the three seconds after it would
    // bring the count to 3.
    Tap(alert->buttonText->node);
    RunSeconds(3);
    EXPECT_EQ(clicks, 2);

    // This block was set by somebody else before the alert asked for its own, so closing the alert
    // must leave it in place.
    BackKeyManager::instance->isBlock = true;
    alert->SetBlockBackKey().Close();
    RunFrames();
    EXPECT_TRUE(BackKeyManager::instance->isBlock);
}

TEST_F(PopupStack, TheBackKeyComesBackOnlyWithTheLastBlocker) {
    const auto panel = CreatePopup<SideRewardPopup>();
    panel->SetBlockBackKey();
    const auto alert = CreatePopup<AlertPopup>();
    alert->SetBlockBackKey();
    // Destroying the node without calling Close has to give up its block as well.
    panel->node->Destroy();
    RunFrames();
    EXPECT_TRUE(BackKeyManager::instance->isBlock) << "the alert still holds it";
    alert->node->Destroy();
    RunFrames();
    EXPECT_FALSE(BackKeyManager::instance->isBlock);
}

TEST_F(PopupStack, ANewToastStartsOver) {
    NetConnection::OnWarning("first");
    EXPECT_EQ(SimpleNoti::instance->simpleNotiText->GetText(), "first");
    RunSeconds(3);
    // The text is looked up by its id and filled in with the 3, whereas the warning above was
    // shown as given.
    SimpleNoti::ShowText("desc_close_auto_soon", 3);
    RunSeconds(2);
    const Ref<SimpleNoti> toast = SimpleNoti::instance;
    EXPECT_EQ(toast->simpleNotiText->GetText(), "3초 후 자동으로 닫힙니다.");
    // Five seconds after the first toast the second is still fully opaque, so its time began anew.
    // It goes between 3.6 and 3.8 seconds after its own start.
    EXPECT_EQ(toast->viewCanvasGroup->alpha, 1);
    RunSeconds(1.6f);
    EXPECT_TRUE(toast->viewParentTr->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(toast->viewParentTr->IsActive());
}

TEST_F(PopupStack, AReviewClosesWithThanksOnlyWhenItWasShown) {
    const auto review = CreatePopup<ReviewPopup>();
    review->ShowInAppReview();
    RunFrames(3);
    EXPECT_FALSE(review);
    EXPECT_THAT(SimpleNoti::instance->simpleNotiText->GetText(), testing::HasSubstr("감사합니다"));

    // Both calls end in LaunchFailed, whichever the popup makes first.
    struct Refusing : ReviewService {
        std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return LaunchReviewFlow({}); }
        std::shared_ptr<const ReviewOperation> LaunchReviewFlow(std::optional<ReviewTicket>) override {
            return std::make_shared<ReviewOperation>(true, ReviewError::LaunchFailed);
        }
    };
    ReviewService::create = [] { return std::make_unique<Refusing>(); };
    const LogCapture log;
    const auto refused = CreatePopup<ReviewPopup>();
    refused->ShowInAppReview();
    RunFrames(3);
    // On an error the popup stays open and the reason is logged once.
    EXPECT_TRUE(refused);
    EXPECT_EQ(log.Count("InAppReviewShow Error : LaunchFailed"), 1);
}

}  // namespace
}  // namespace asteron
