#include "engine/graphics/image.h"
#include "tests/support/ui_scene.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/reward_popup.h"
#include "ui/rewards/side_reward_popup.h"
#include "ui/widgets/currency_view.h"

namespace asteron {
namespace {

using enum E::ItemType;
using testing::ElementsAre;
using Rewards = UiScene;

std::vector<std::string> Amounts(const Ref<Component>& popup) {
    RunFrames();
    std::vector<std::string> amounts;
    for (const auto& row : popup->node->GetComponentsInChildren<PopupRewardInfo>()) {
        amounts.push_back((row->chipParentObj->IsActive() ? row->chipCountText : row->rewardCountText)->GetText());
    }
    return amounts;
}

TEST_F(Rewards, RepeatsShareARowWhoseTotalAnAdvertMultiplies) {
    const auto popup = ShowRewards({{currency, "gold", 10000},
                                    {chip, "chip_rizuru", 600},
                                    {costume, "RiZuru_1", 1},
                                    {currency, "dice", 1},
                                    {currency, "gold", 5000},
                                    {chip, "chip_rizuru", 600},
                                    {costume, "RiZuru_1", 1}});
    EXPECT_THAT(Amounts(popup), ElementsAre("x1만5000", "x1,200", "x2", "x1"));
    popup->RefreshUIForAdBonus(2.5f);
    EXPECT_THAT(Amounts(popup), ElementsAre("x3만7500", "x3,000", "x2", "x1"));
}

TEST_F(Rewards, HeroesAndUnknownItemsGetRowsOfTheirOwnAndHideNothing) {
    const auto popup = ShowRewards(
        {{hero, "200", 1}, {hero, "200", 1}, {collect_event, "gone", 5}, {currency, "dia", 0}, {stone, "1", 7}});
    EXPECT_THAT(Amounts(popup), ElementsAre("", "", "", "", "x7"));
}

TEST_F(Rewards, IconsThatTheTableEnlargesStayInsideTheirRows) {
    const auto popup = ShowRewards({{currency, "gold", 1}, {currency, "dice", 1}, {stone, "1", 7}});
    RunFrames();
    for (const auto& row : popup->node->GetComponentsInChildren<PopupRewardInfo>()) {
        const Rect cell = row->node->WorldRect();
        const Rect icon = row->rewardIconImage->node->WorldRect();
        EXPECT_TRUE(cell.Contains(icon.min) && cell.Contains(icon.max)) << row->titleText->GetText();
    }
}

TEST_F(Rewards, ThePanelCountsDownInScaledTimeAndLeavesClosingToItsOpener) {
    Time::SetScale(1.5f);
    int timeOuts = 0;
    const auto popup = ShowRewards({});
    popup->SetOnTimeOut([&] { ++timeOuts; }).SetAutoCloseTimer(6);
    RunSeconds(3.8f);
    EXPECT_EQ(popup->autoCloseTimerText->GetText(), "1초 후 자동으로 닫힙니다.");
    EXPECT_EQ(timeOuts, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(timeOuts, 1);

    popup->SetAutoCloseTimer(1).StopTimer();
    RunSeconds(2);
    EXPECT_EQ(timeOuts, 1);
    Tap(popup->node->Find("GlobalButton"));
    EXPECT_TRUE(popup->isClosing);
}

TEST_F(Rewards, OnlyDiaIsClaimedWithAToast) {
    const std::vector<S::DropStruct> dia{{currency, "dia", 50}, {currency, "dia", 20}};
    ShowClaimedRewards(dia, /*sumsDia=*/true);
    EXPECT_EQ(SimpleNoti::instance->simpleNotiText->GetText(), "보석 70개를 수령했습니다.");
    EXPECT_FALSE(PopupContainer::GetActivatedPopup());
    ShowClaimedRewards(dia);
    EXPECT_THAT(Amounts(PopupContainer::GetActivatedPopup()), ElementsAre("x70"));
}

TEST_F(Rewards, TheCentredPopupIgnoresEarlyTapsAndFollowsTheWallet) {
    const auto popup = PopupContainer::CreatePopup<RewardPopup>();
    popup->SetReward({{currency, "dia", 0}, {costume, "RiZuru_1", 1}});
    EXPECT_THAT(Amounts(popup), ElementsAre("x0", ""));
    Tap(popup->closeButtonObj);
    ASSERT_TRUE(popup);

    PlayerInfo()->dia = 1234;
    Ui::Events().wealthChanged();
    EXPECT_EQ(popup->diaCurrencyView->currencyText->GetText(), "1,234");
    RunSeconds(1);
    Tap(popup->closeButtonObj);
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace asteron
