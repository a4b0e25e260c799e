/*
 * Drives two popups that end a fight, through simulated seconds and taps, and reads their texts
 * back by node name. Each popup is configured before Init, with a counting callback in place of
 * the real time-out action, so the tests can tell whether the countdown ran out.
 */
#include "app/game_over/game_over_popup.h"
#include "engine/graphics/text.h"
#include "stage/result/stage_result_popup.h"
#include "tests/support/ui_scene.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

class FightEndings : public UiScene {
protected:
    static std::string Reads(const Ref<BasePopup>& popup, std::string_view name) {
        return popup->node->Find(name)->GetComponentInChildren<Text>()->GetText();
    }

    int timeOuts = 0;
};

TEST_F(FightEndings, GameOverIgnoresLateTapsAndTheBackKeyAndCountsDown) {
    const auto popup = PopupContainer::CreatePopup<GameOverPopup>();
    int taps = 0;
    const Ref<Node> button = popup->AddGlobalButton()->SetOnClick([&] { ++taps; }).node;
    popup->SetTimeOutAction([&] { ++timeOuts; }).SetAutoCloseTimer(3).Init();
    // Of the 3 s, 1.8 s are left here, which the label shows as 2.
    RunSeconds(1.2f);
    Tap(button);
    PressBack();
    EXPECT_EQ(Reads(popup, "timeCountText"), "2");

    // At 2.7 s the countdown still runs, but a second tap no longer counts; 4.7 s is past its end.
    RunSeconds(1.5f);
    Tap(button);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(timeOuts, 0);
    RunSeconds(2);
    EXPECT_EQ(timeOuts, 1);

    popup->Close();
    // The back key's block is looked at only after a frame has followed Close.
    RunFrames();
    EXPECT_FALSE(BackKeyManager::instance->isBlock);
}

TEST_F(FightEndings, TheStageResultFollowsTheWalletAndItsTimerCanBeStopped) {
    const auto popup = PopupContainer::CreatePopup<StageResultPopup>();
    popup->SetOnTimeOut([&] { ++timeOuts; }).SetAutoCloseTimer(2).Init();
    PlayerInfo()->dia = 1234;
    Ui::Events().wealthChanged();
    EXPECT_EQ(Reads(popup, "Dia"), "1,234");

    popup->StopTimer();
    // Longer than the 2 s timer, so a timer still running would have fired.
    RunSeconds(3);
    EXPECT_EQ(Reads(popup, "closeAutoSoonText"), "");
    EXPECT_EQ(timeOuts, 0);
}

}  // namespace
}  // namespace asteron
