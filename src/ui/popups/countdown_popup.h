#pragma once

#include "engine/layout/prefab.h"
#include "ui/popups/back_key_manager.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class GlobalButtonView;
class Text;

/// The base of the popups that end a fight. They never close by themselves: that is up to the buttons and the time-out
/// action that their opener gives them.
class CountdownPopup : public BasePopup {
    COMPONENT(CountdownPopup, BasePopup);

public:
    Ref<GlobalButtonView> AddGlobalButton();

    /// Empties the countdown's texts; the time-out action will not run.
    void StopTimer();

protected:
    /// Blocks the back key for as long as the popup lives, and at first the taps that were meant for the fight.
    void Guard();

    /// Counts scaled seconds down to `timeOutAction`.
    void StartTimer(int seconds);

    Action timeOutAction;

private:
    Routine CoMissTouchGuard();
    Routine CoAutoCloseTimer(int remainTime);

    Prefab globalButtonViewPrefab;
    Ref<Node> globalButtonViewParentTr;
    Ref<Node> missTouchBlockObj;
    Ref<Text> closeAutoSoonText;
    /// The bare number, where the layout shows one.
    Ref<Text> timeCountText;
    BackKeyBlock backKeyBlock;
};

}  // namespace asteron
