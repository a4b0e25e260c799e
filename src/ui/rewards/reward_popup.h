#pragma once

#include "ui/popups/base_popup.h"
#include "ui/rewards/reward_panel.h"

namespace asteron {

class CurrencyView;

/// The centred form of the reward panel, with the gold and the dia on top. It ignores taps for its first second.
class RewardPopup : public BasePopup, public RewardPanel<RewardPopup> {
    COMPONENT(RewardPopup, BasePopup);

public:
    /// Counts scaled seconds down to the time-out action, which decides whether the popup closes.
    RewardPopup& SetAutoCloseTimer(int time);

    void OnWealthRefresh();

    Ref<CurrencyView> goldCurrencyView;
    Ref<CurrencyView> diaCurrencyView;
    Ref<Node> missTouchBlockObj;

private:
    void Start() override;
    Routine CoBlockMissTouch();
};

}  // namespace asteron
