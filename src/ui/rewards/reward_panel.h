/*
 * Gives a popup its reward list, rows, buttons and timer as a mixin beside its component base. The
 * opener chains the public setters; the popup then calls BuildRows and StartTimer, which read what
 * was set. The panel is no component itself, so it borrows StartRoutine from Popup through
 * AsPopup.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/text.h"
#include "engine/layout/prefab.h"
#include "ui/popups/back_key_manager.h"
#include "ui/popups/countdown.h"
#include "ui/rewards/popup_reward_info.h"
#include "ui/rewards/reward_rows.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {

/// The parts and setters that the reward popups share. `Popup` derives from it, and the setters return that popup.
template <class Popup>
class RewardPanel {
public:
    Popup& SetTextTitle(const std::string& value) {
        titleText->SetText(value);
        return AsPopup();
    }

    Popup& SetActiveCloseButton(bool isActive) {
        closeButtonObj->SetActive(isActive);
        return AsPopup();
    }

    /// A button that closes the popup; hidden at first.
    Popup& SetActiveConfirmButton(bool isActive) {
        confirmButtonObj->SetActive(isActive);
        return AsPopup();
    }

    // Only stores the list. It has to be set before BuildRows, as rows already built do not follow
    // a later change.
    Popup& SetReward(std::vector<S::DropStruct> rewards) {
        rewardList = std::move(rewards);
        return AsPopup();
    }

    /// Until the popup is destroyed.
    Popup& SetBlockBackKey() {
        backKeyBlock.Engage();
        return AsPopup();
    }

    // Looked up when the count reaches zero, so it may be set or replaced after the timer has
    // started.
    Popup& SetOnTimeOut(Action action) {
        onTimeOut = std::move(action);
        return AsPopup();
    }

    // The time-out action is kept, so a timer started later will still call it.
    Popup& StopTimer() {
        autoCloseTimerText->SetText({});
        timer.Stop();
        return AsPopup();
    }

    /// Shows the amounts times the factor of a watched advert.
    Popup& RefreshUIForAdBonus(float multiplyValue) {
        rows.Multiply(multiplyValue);
        return AsPopup();
    }

    Ref<GlobalButtonView> AddGlobalButton() {
        return globalButtonViewPrefab.Instantiate<GlobalButtonView>(globalButtonViewParentTr);
    }

    Ref<PopupRewardInfo> AddPopupRewardInfo() {
        return popupRewardInfoPrefab.Instantiate<PopupRewardInfo>(popupRewardInfoParentTr);
    }

    Ref<Text> titleText;
    Ref<Text> autoCloseTimerText;
    Ref<Node> closeButtonObj;
    Ref<Node> confirmButtonObj;
    Prefab popupRewardInfoPrefab;
    Ref<Node> popupRewardInfoParentTr;
    Prefab globalButtonViewPrefab;
    Ref<Node> globalButtonViewParentTr;

protected:
    // Meant to run once for a popup: the rows remember their rewards, and a second run would add
    // the same amounts on top of those shown.
    void BuildRows(RewardRows::Form form) {
        rows.Build(rewardList, form, [this] { return AddPopupRewardInfo(); });
        SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
    }

    void StartTimer(std::string format, int seconds) {
        // Ends a running count first, so that two of them never write to the same text.
        timer.Stop();
        timer = AsPopup().StartRoutine(CoCountDown(autoCloseTimerText, std::move(format), seconds, [this] {
            // The copy keeps the callable alive while it runs, even if it sets another time-out
            // action or destroys the popup.
            if (const Action action = onTimeOut) {
                action();
            }
        }));
    }

private:
    // Valid only while `Popup` is the class that derives from this very RewardPanel<Popup>.
    Popup& AsPopup() { return static_cast<Popup&>(*this); }

    std::vector<S::DropStruct> rewardList;
    RewardRows rows;
    RoutineHandle timer;
    Action onTimeOut;
    BackKeyBlock backKeyBlock;
};

}  // namespace asteron
