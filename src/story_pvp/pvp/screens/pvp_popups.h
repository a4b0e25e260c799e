#pragma once

#include <vector>

#include "base/color.h"
#include "core/schema/records/pvp.h"
#include "ui/popups/back_key_manager.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class PvPRankView;
class PvPRewardBoardView;
class TeamFormatView;
class Text;
class VSReadyView;

/// The frame of both arena popups: the ranking, the rewards, and a third tab on which the popup opens.
class PvPTabPopup : public BasePopup {
    COMPONENT(PvPTabPopup, BasePopup);

public:
    enum class ViewType { Rank, Reward, TeamFormat, VSReady = TeamFormat, None };

    void SetView(ViewType viewType);

    /// Writes the player's own record into both boards.
    PvPTabPopup& RefreshMyRankInfo(const S::PvPRankStruct& rank);

    /// Locks the ranking's refresh button for ten seconds, whichever tab is shown meanwhile.
    void StartRankRefreshTimer();

protected:
    void Start() override;
    virtual void ShowThirdView(bool isShown) = 0;

private:
    void OnViewTabClick(int viewType) { SetView(static_cast<ViewType>(viewType)); }
    Routine CoShowFirstView();
    Routine CoRankRefreshTimer();
    void StyleTab(ViewType tab, Color color, float y);

    S::PvPRankStruct myPvPRankstruct;
    ViewType curView = ViewType::None;

    Ref<Node> tabHighlightRectTr;
    std::vector<Ref<Node>> tabButtonObjList;
    std::vector<Ref<Text>> tabTextList;
    Ref<PvPRankView> pvpRankView;
    Ref<PvPRewardBoardView> pvpRewardBoardView;
};

/// The arena before an opponent is found.
class LobbyPvPPopup : public PvPTabPopup {
    COMPONENT(LobbyPvPPopup, PvPTabPopup);

    void ShowThirdView(bool isShown) override;

    Ref<TeamFormatView> teamFormatView;
};

/// The arena once an opponent is found.
class VSPopup : public PvPTabPopup {
    COMPONENT(VSPopup, PvPTabPopup);

public:
    /// For the record "player_pvp" of an answer, and the preset of the opponent that it names.
    static Ref<VSPopup> Open(const Json& playerPvP, const Json& enemyPreset);

private:
    void Start() override;
    void ShowThirdView(bool isShown) override;

    Ref<VSReadyView> vsReadyView;
    BackKeyBlock backKeyBlock;
};

}  // namespace asteron
