/*
 * Draws the stored rewards and the time away, then tells the start-up step that it is over.
 * Closing is the one way out for the step, whether the player closes the popup or the list was
 * empty.
 */
#include "app/offline/off_line_reward_popup.h"

#include "app/offline/off_line_reward_manager.h"
#include "base/format.h"
#include "core/store/rows.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/popups/action.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/popup_reward_info.h"
#include "ui/rewards/reward_rows.h"

namespace asteron {

DESCRIBE(OffLineRewardPopup) {
    FIELDS(label_Title, label_Time, label_Notice, rewardPrefab, rewardParentTr, scrollRect);
    HANDLERS(OnClose);
}

Ref<OffLineRewardPopup> OffLineRewardPopup::Open(IAction* step) {
    const auto popup = PopupContainer::CreatePopup<OffLineRewardPopup>();
    popup->Apply(step);
    return popup;
}

void OffLineRewardPopup::Init(int id) {
    BasePopup::Init(id);
    label_Title->SetText(ToText("text_title_off_line_reward"));
    label_Notice->SetText(ToText("text_notice_off_line_reward"));
}

void OffLineRewardPopup::Apply(IAction* step) {
    action = step;
    const OffLineRewardManager& manager = OffLineRewardManager::Instance();
    // Closing here still finishes the step, so an empty list does not hold up the queue.
    if (manager.rewardList.empty()) {
        return Close();
    }
    RewardRows().Build(manager.rewardList, RewardRows::Form::Offline,
                       [this] { return rewardPrefab.Instantiate<PopupRewardInfo>(rewardParentTr); });
    const TimeSpan away = TimeSpan::FromSeconds(manager.time);
    // Total hours may pass 24: 93784 seconds away read as 26:03:04.
    label_Time->SetText(
        Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(away.TotalHours()), away.Minutes(), away.Seconds()));
    scrollRect->ScrollToStart();
}

void OffLineRewardPopup::Close() {
    BasePopup::Close();
    // The pointer is cleared before the call, so closing again cannot finish the step twice.
    if (IAction* step = std::exchange(action, nullptr)) {
        step->OnFinish();
    }
}

}  // namespace asteron
