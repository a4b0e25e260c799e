#pragma once

#include "ui/popups/side_base_popup.h"
#include "ui/rewards/reward_panel.h"

namespace asteron {

class Button;
class ScrollView;

/// The panel that shows a grant. It builds its rows at its first frame, after the setters. `ShowRewards` below opens
/// the usual one.
class SideRewardPopup : public SideBasePopup, public RewardPanel<SideRewardPopup> {
    COMPONENT(SideRewardPopup, SideBasePopup);

public:
    SideRewardPopup& SetTextDesc(const std::string& value);
    SideRewardPopup& SetActiveDescObject(bool isActive);
    /// Whether a tap on the dimmed background closes the panel.
    SideRewardPopup& SetActiveShadowCloseButton(bool isActive);
    SideRewardPopup& SetPosButtonGroup(Vector3 pos);
    SideRewardPopup& SetSpacingButtonGroup(float spacing);
    /// Counts scaled seconds down to the time-out action, which decides whether the panel closes.
    SideRewardPopup& SetAutoCloseTimer(int time);
    /// Runs once, after the slide-out of `Close`.
    SideRewardPopup& SetOnClose(Action action);

    /// Slides out.
    void Close() override;

    Ref<Button> shadowCloseButton;
    Ref<Text> descText;
    Ref<ScrollView> scrollRect;

protected:
    void Start() override;
    /// How the rows are dressed.
    virtual RewardRows::Form RowForm() const { return RewardRows::Form::Side; }

private:
    Action onClose;
};

/// Opens the panel with the usual title and one button that closes it. The rewards are only shown, not applied.
Ref<SideRewardPopup> ShowRewards(std::vector<S::DropStruct> rewards);

/// A toast for a single dia reward, else the panel; nothing for no rewards. A claim of many passes `sumsDia`, and gets
/// the toast with the sum when all are dia.
void ShowClaimedRewards(const std::vector<S::DropStruct>& rewards, bool sumsDia = false);

}  // namespace asteron
