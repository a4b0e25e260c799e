/*
 * Switches the three tabs that both arena popups share and keeps the player's rank and the refresh
 * countdown above them. The base class owns the ranking and the rewards, and leaves the third tab
 * to ShowThirdView, which the lobby popup fills with the team editor and the versus popup with the
 * match-up. Start opens that third tab after one fixed step, which leaves VSPopup::Open time to
 * hand over its data first.
 */
#include "story_pvp/pvp/screens/pvp_popups.h"

#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "story_pvp/pvp/boards/pvp_rank_view.h"
#include "story_pvp/pvp/boards/pvp_reward_board_view.h"
#include "story_pvp/pvp/screens/team_format_view.h"
#include "story_pvp/pvp/screens/vs_ready_view.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr Color kIdleTabColor = Color::Bytes(166, 166, 166);
constexpr float kIdleTabY = 6;
constexpr float kTabSeconds = 0.1f;
constexpr int kRefreshLockSeconds = 10;

}  // namespace

DESCRIBE(PvPTabPopup) {
    FIELDS(tabHighlightRectTr, tabButtonObjList, tabTextList, pvpRankView, pvpRewardBoardView);
    HANDLERS(OnViewTabClick);
}

DESCRIBE(LobbyPvPPopup) {
    FIELDS(teamFormatView);
}

DESCRIBE(VSPopup) {
    FIELDS(vsReadyView);
}

void PvPTabPopup::Start() {
    StartRoutine(CoShowFirstView());
}

Routine PvPTabPopup::CoShowFirstView() {
    co_await NextFixedStep();
    // TeamFormat and VSReady share the value 2, so this opens the third tab in either popup.
    SetView(ViewType::TeamFormat);
}

void PvPTabPopup::SetView(ViewType viewType) {
    // A click on the open tab changes nothing, so its view is not set up again.
    if (viewType == curView) {
        return;
    }
    // None has the value 3 and stands for no tab, so at first there is no label to dim.
    if (curView != ViewType::None) {
        StyleTab(curView, kIdleTabColor, kIdleTabY);
    }
    curView = viewType;
    StyleTab(curView, kWhite, 0);
    Tween::KillAll(tabHighlightRectTr);
    Tween::LocalMove(tabHighlightRectTr, tabButtonObjList.at(static_cast<int>(curView))->LocalPosition(), kTabSeconds);

    // All three views are hidden first, so whichever tab was open before, one view remains.
    ShowThirdView(false);
    pvpRankView->SetActive(false);
    pvpRewardBoardView->SetActive(false);
    if (curView == ViewType::Rank) {
        pvpRankView->SetPopup(this).Init();
    } else if (curView == ViewType::Reward) {
        pvpRewardBoardView->Init();
    } else {
        ShowThirdView(true);
    }
}

void PvPTabPopup::StyleTab(ViewType tab, Color color, float y) {
    const Ref<Text> label = tabTextList.at(static_cast<int>(tab));
    // The tint runs on the label and the move on its node, so both are stopped. Otherwise a quick
    // switch would leave an old tween pulling the label back towards its former style.
    Tween::KillAll(label);
    Tween::KillAll(label->node);
    Tween::Tint(label, color, kTabSeconds);
    Tween::AnchoredY(label->node, y, kTabSeconds);
}

PvPTabPopup& PvPTabPopup::RefreshMyRankInfo(const S::PvPRankStruct& rank) {
    myPvPRankstruct = rank;
    pvpRankView->ShowMyRank(myPvPRankstruct);
    pvpRewardBoardView->ShowMyRank(myPvPRankstruct);
    return *this;
}

void PvPTabPopup::StartRankRefreshTimer() {
    // Started under a name, so a second call begins the count anew instead of running beside the
    // first. The popup runs it, not the ranking, which is inactive on other tabs.
    RestartRoutine("CoRankRefreshTimer", CoRankRefreshTimer());
}

Routine PvPTabPopup::CoRankRefreshTimer() {
    // Shows 10 at once and 1 after nine seconds; the 0 that follows after ten ends the lock.
    for (int count = kRefreshLockSeconds; count > 0; --count) {
        pvpRankView->ShowRefreshLock(count);
        co_await Seconds(1);
    }
    pvpRankView->ShowRefreshLock(0);
}

void LobbyPvPPopup::ShowThirdView(bool isShown) {
    if (isShown) {
        teamFormatView->SetPopup(this).Init();
    } else {
        teamFormatView->SetActive(false);
    }
}

Ref<VSPopup> VSPopup::Open(const Json& playerPvP, const Json& enemyPreset) {
    const Ref<VSPopup> popup = PopupContainer::CreatePopup<VSPopup>();
    // The view's Init reads the preset number and the opponent stored here, so this must come
    // before the tab is shown.
    popup->vsReadyView->SetPlayer(playerPvP).SetOpponent(playerPvP, enemyPreset);
    return popup;
}

void VSPopup::Start() {
    backKeyBlock.Engage();
    // Without the base's Start no tab would open.
    PvPTabPopup::Start();
}

void VSPopup::ShowThirdView(bool isShown) {
    if (isShown) {
        vsReadyView->Init();
    } else {
        vsReadyView->SetActive(false);
    }
}

}  // namespace asteron
