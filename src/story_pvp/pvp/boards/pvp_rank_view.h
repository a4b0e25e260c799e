#pragma once

#include <vector>

#include "story_pvp/pvp/boards/pvp_board_view.h"

namespace asteron {

class CanvasGroup;
class PvPTabPopup;
class Response;

/// The ranking tab: the top of the master league and of the player's own.
class PvPRankView : public PvPBoardView {
    COMPONENT(PvPRankView, PvPBoardView);

public:
    PvPRankView& SetPopup(const Ref<PvPTabPopup>& host);

    /// Shows the tab, and asks for the ranking until one has arrived.
    void Init();

    /// The seconds until the next refresh is allowed; 0 lifts the lock.
    void ShowRefreshLock(int seconds);

private:
    void OnRefreshRankClick();
    void OnMasterLeagueTop100CLick() { ShowList(true); }
    void OnMyLeagueTop100CLick() { ShowList(false); }
    void ShowRanking(const Response& response);
    void ShowList(bool isMaster);

    Ref<PvPTabPopup> popup;
    std::vector<S::PvPRankStruct> myTierRanking;
    std::vector<S::PvPRankStruct> masterTierRanking;
    bool isMasterTab = false;
    bool isInit = false;

    Ref<CanvasGroup> masterLeagueButtonCanvasGroup;
    Ref<Text> masterLeagueButtonText;
    Ref<CanvasGroup> myLeagueButtonCanvasGroup;
    Ref<Image> myLeagueButtonRankImage;
    Ref<Image> refreshIconImage;
    Ref<Text> refreshCountText;
};

}  // namespace asteron
