#pragma once

#include <vector>

#include "story_pvp/pvp/boards/pvp_board_view.h"

namespace asteron {

class CanvasGroup;

/// The reward tab: each league's least points, and what its ranks earn.
class PvPRewardBoardView : public PvPBoardView {
    COMPONENT(PvPRewardBoardView, PvPBoardView);

public:
    /// Shows the tab; the first time, at the league that the player is known to be in.
    void Init();

private:
    void OnLeagueButtonClick(int index);
    void ShowLeaguePoints();
    void StyleButton(int index, float seconds);
    void ShowRewards();

    int curLeagueIndex = 0;
    bool isInit = false;

    std::vector<Ref<Text>> leagueButtonNameTextList;
    std::vector<Ref<Text>> leagueButtonPointTextList;
    std::vector<Ref<Node>> leagueButtonRectTrList;
    std::vector<Ref<CanvasGroup>> leagueButtonCanvasGroupList;
};

}  // namespace asteron
