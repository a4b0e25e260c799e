/*
 * Requests the ranking and shows one of its two lists, the master league or the player's own. The
 * answer goes to ShowRanking, which starts the popup's refresh timer, sends the own entry through
 * the popup, stores both lists and opens the fitting one. The tab buttons then switch between the
 * stored lists without a new request. SetPopup has to be called before an answer arrives, as
 * ShowRanking uses the popup unchecked.
 */
#include "story_pvp/pvp/boards/pvp_rank_view.h"

#include "base/format.h"
#include "core/schema/json_convert.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "story_pvp/pvp/boards/pvp_leagues.h"
#include "story_pvp/pvp/screens/pvp_popups.h"
#include "ui/atlas_container.h"

namespace asteron {
namespace {

constexpr std::string_view kMasterLeague = PvPLeagues::kIds.front();
constexpr float kLockedAlpha = 0.3f;
constexpr float kUnselectedAlpha = 0.5f;

}  // namespace

/// One player of a ranking.
class PvPRankerView : public PvPBoardRow {
    COMPONENT(PvPRankerView, PvPBoardRow);

public:
    void Show(const S::PvPRankStruct& entry, bool isMe) {
        // Everything that differs between players is set on each call, as the list reuses its rows
        // while scrolling.
        SetRank(entry.rank);
        bgImage->SetSprite(
            AtlasContainer::GetSprite(E::AtlasType::UI, isMe ? "pvp_rank_list_bg_me" : "pvp_rank_list_bg"));
        // Entries of the lists carry the level in their history. OwnRank does not fill that field,
        // so its result would not show a level here.
        levelText->SetText(Format("Lv.{0}", entry.history.level));
        nameText->SetText(entry.name);
        pointText->SetText(Format("{0} pt", entry.score));
        reportText->SetText(PvPReportText(entry.history));
    }

private:
    Ref<Text> levelText;
    Ref<Text> nameText;
    Ref<Text> pointText;
    Ref<Text> reportText;
};

DESCRIBE(PvPRankerView) {
    FIELDS(levelText, nameText, pointText, reportText);
}

DESCRIBE(PvPRankView) {
    FIELDS(masterLeagueButtonCanvasGroup, masterLeagueButtonText, myLeagueButtonCanvasGroup, myLeagueButtonRankImage,
           refreshIconImage, refreshCountText);
    HANDLERS(OnRefreshRankClick, OnMasterLeagueTop100CLick, OnMyLeagueTop100CLick);
}

PvPRankView& PvPRankView::SetPopup(const Ref<PvPTabPopup>& host) {
    popup = host;
    return *this;
}

void PvPRankView::Init() {
    SetActive(true);
    // Set only once an answer has arrived, so after a failed request the next opening of the tab
    // tries again.
    if (isInit) {
        return;
    }
    masterLeagueButtonText->SetText(PvPLeagues::Name(kMasterLeague) + " TOP100");
    // Both buttons stay hidden until there are lists to switch between.
    masterLeagueButtonCanvasGroup->SetActive(false);
    myLeagueButtonCanvasGroup->SetActive(false);
    OnRefreshRankClick();
}

void PvPRankView::OnRefreshRankClick() {
    // The countdown text doubles as the lock: while ShowRefreshLock keeps it visible, clicks are
    // ignored.
    if (!refreshCountText->node->IsActiveSelf()) {
        // Without its object the answer shows both lists empty and the player unplaced.
        NetConnection::NewRequest("pvp_ranking").SetOnSucceedEvenBare(WhileAlive(&PvPRankView::ShowRanking)).Call();
    }
}

void PvPRankView::ShowRanking(const Response& response) {
    const Json& ranking = response.Payload();
    popup->StartRankRefreshTimer();
    // Must come before the league is compared below, since myLeague is set in ShowMyRank and would
    // otherwise be that of the previous answer.
    popup->RefreshMyRankInfo(PvPLeagues::OwnRank(ranking["player_pvp"], ranking["my_rank"]));
    myTierRanking = FromJson<std::vector<S::PvPRankStruct>>(ranking["my_tier_ranking"]);
    masterTierRanking = FromJson<std::vector<S::PvPRankStruct>>(ranking["master_tier_ranking"]);

    const bool isMaster = myLeague == kMasterLeague;
    masterLeagueButtonCanvasGroup->SetActive(true);
    // For a master player both lists would be the same league, so one button is enough.
    myLeagueButtonCanvasGroup->SetActive(!isMaster);
    myLeagueButtonRankImage->SetSprite(PvPLeagues::Emblem(myLeague));
    ShowList(isMaster);
    isInit = true;
}

void PvPRankView::ShowList(bool isMaster) {
    isMasterTab = isMaster;
    masterLeagueButtonCanvasGroup->alpha = isMasterTab ? 1 : kUnselectedAlpha;
    myLeagueButtonCanvasGroup->alpha = isMasterTab ? kUnselectedAlpha : 1;
    const std::vector<S::PvPRankStruct>& entries = isMasterTab ? masterTierRanking : myTierRanking;
    // The entries are captured as a copy, so rows drawn later do not depend on the member vectors,
    // which the next answer replaces. The own id is read through this at the time of drawing.
    recyclableScrollRect->Show<PvPRankerView>(entries.size(), [this, entries](PvPRankerView& row, int index) {
        row.Show(entries[index], entries[index].pid == myPId);
    });
}

void PvPRankView::ShowRefreshLock(int seconds) {
    refreshCountText->SetActive(seconds > 0);
    refreshCountText->SetText(std::to_string(seconds));
    refreshIconImage->SetAlpha(seconds > 0 ? kLockedAlpha : 1);
}

}  // namespace asteron
