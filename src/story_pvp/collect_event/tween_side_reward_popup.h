#pragma once

#include "ui/rewards/side_reward_popup.h"

namespace asteron {

/// The reward panel on which currencies, equipment and buff cards come as boxes that open one after another.
class TweenSideRewardPopup : public SideRewardPopup {
    COMPONENT(TweenSideRewardPopup, SideRewardPopup);

private:
    void Start() override;
    RewardRows::Form RowForm() const override { return RewardRows::Form::Boxes; }
};

}  // namespace asteron
