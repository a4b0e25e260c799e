#pragma once

#include <vector>

#include "core/rules/bingo.h"
#include "engine/component.h"

namespace asteron {

class CostumeBadgeBingoButtonInfo;
class CostumeBadgeDice;
class CostumeBadgeInfo;
class CostumeBadgeTabView;
class Response;
class Text;

/// The bingo board, and the daily mission that pays its dice. The record that it shows is the `EquipManager`'s.
class CostumeBadgeBingoGroupInfo : public Component {
    COMPONENT(CostumeBadgeBingoGroupInfo, Component);

public:
    void Init(const Ref<CostumeBadgeTabView>& tab);
    /// The lines, locks and roll counters follow once every die has come to rest.
    void Refresh();
    /// Redraws the daily reward.
    void RefreshUI();

private:
    void RefreshBingo(const PlayerBingoInfo& board);
    void RefreshLockUI();
    Routine CoLockAnim();
    bool IsExistPlayingDice() const;
    CostumeBadgeDice& DiceAt(Bingo::Cell cell) const;

    void OnRollButtonClick(const CostumeBadgeBingoButtonInfo& button);
    Routine CoRoll(Bingo::Line line);
    void CancelRoll();

    void OnBingoStartClick();
    void OnBingoCompleteClick();
    void OnBingoResetClick();
    Routine CoBingoStart(std::string costumeId, int slot);
    Routine CoBingoComplete();
    Routine CoBingoReset();
    void RefreshTab();
    void ShowEquippedBadge(const Response& answer);

    void OnDailyRewardClick();
    Routine CoDailyRewardClick();

    /// Row by row from the top left.
    std::vector<Ref<CostumeBadgeDice>> diceInfos;
    std::vector<Ref<CostumeBadgeBingoButtonInfo>> bingoButtonInfoList;
    Ref<Node> leftDiagonalObj, rightDiagonalObj;
    Ref<Node> startButtonObj, completeButtonObj, resetButtonObj;
    Ref<Text> playerDiceCountText, needDiceCountText, curBingoStateText;
    Ref<CostumeBadgeInfo> curBingoBadgeInfo;

    Ref<Node> go_DailyReward_Button, go_DailyReward_Process, go_DailyReward_Complete;
    Ref<Text> label_DailyRewardAmount, label_Progress;

    Ref<CostumeBadgeTabView> costumeBadgeTabView;
};

}  // namespace asteron
