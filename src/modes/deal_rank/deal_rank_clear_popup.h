#pragma once

#include "base/big_integer.h"
#include "engine/layout/prefab.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {

class Json;
class Text;

/// The result of a deal-rank run: the total, the rank, the best record and each hero's share.
class DealRankClearPopup : public SideBasePopup {
    COMPONENT(DealRankClearPopup, SideBasePopup);

public:
    using SideBasePopup::Init;
    /// Takes the "my_rank" of the server's answer; without one it only slides in.
    void Init(const Json& playerRankInfo, const BigInteger& totalDealValue);
    /// For a run that was not ranked.
    void InitByFault();

    void OnConfirmClick();

private:
    void ShowTotal(const BigInteger& total);
    void CopyMeters();

    Ref<Text> totalDealText;
    Ref<Text> bestTotalDealText;
    Ref<Text> playerRankText;
    Ref<Node> bestScoreIconObj;
    Ref<Node> meterRootTr;
    Prefab meterPrefab;
};

}  // namespace asteron
