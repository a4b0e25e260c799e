/*
 * Fills and closes the side panel that shows rewards, and holds the two functions that open it.
 * The setters write into the laid-out widgets or keep a value for later, and return the panel so
 * that calls chain. `ShowClaimedRewards` chooses between a toast and `ShowRewards`, which creates
 * the panel and hands it the rewards before `Start` turns them into rows.
 */
#include "ui/rewards/side_reward_popup.h"

#include <algorithm>

#include "base/format.h"
#include "core/store/rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/ui_hooks.h"

namespace asteron {

DESCRIBE(SideRewardPopup) {
    FIELDS(shadowCloseButton, popupRewardInfoPrefab, globalButtonViewPrefab, closeButtonObj, confirmButtonObj,
           titleText, descText, autoCloseTimerText, popupRewardInfoParentTr, globalButtonViewParentTr, scrollRect);
}

SideRewardPopup& SideRewardPopup::SetTextDesc(const std::string& value) {
    descText->SetText(value);
    return *this;
}

SideRewardPopup& SideRewardPopup::SetActiveDescObject(bool isActive) {
    descText->SetActive(isActive);
    return *this;
}

SideRewardPopup& SideRewardPopup::SetActiveShadowCloseButton(bool isActive) {
    shadowCloseButton->SetEnabled(isActive);
    return *this;
}

SideRewardPopup& SideRewardPopup::SetPosButtonGroup(Vector3 pos) {
    globalButtonViewParentTr->SetAnchoredPosition(pos.Flat());
    return *this;
}

SideRewardPopup& SideRewardPopup::SetSpacingButtonGroup(float spacing) {
    // A button group without a `RowGroup` keeps its spacing, and the call is ignored.
    if (const auto row = globalButtonViewParentTr->GetComponent<RowGroup>()) {
        row->SetGap(spacing);
    }
    return *this;
}

SideRewardPopup& SideRewardPopup::SetAutoCloseTimer(int time) {
    StartTimer("{0}초 후 자동으로 닫힙니다.", time);
    return *this;
}

SideRewardPopup& SideRewardPopup::SetOnClose(Action action) {
    onClose = std::move(action);
    return *this;
}

void SideRewardPopup::Close() {
    // A call while the panel is closing adds no second handler, so `onClose` is not run twice. The
    // handler reads `onClose` only when it runs, after the slide-out.
    if (!isClosing) {
        onExitCallBack.Add([this] {
            if (onClose) {
                onClose();
            }
        });
    }
    OnExit();
}

void SideRewardPopup::Start() {
    OnEnter();
    // `RowForm` is virtual, so a derived panel can dress its rows another way without replacing
    // `Start`.
    BuildRows(RowForm());
    Ui::Events().wealthRefreshWanted();
}

Ref<SideRewardPopup> ShowRewards(std::vector<S::DropStruct> rewards) {
    const auto popup = PopupContainer::CreatePopup<SideRewardPopup>();
    popup->SetTextTitle(ToText("btn_text_get_reward")).SetActiveCloseButton(true).SetReward(std::move(rewards));
    popup->AddGlobalButton()->SetTextTitle(ToText("btn_text_ok")).SetSpriteBG("btn_green_upgrade").SetOnClick([popup] {
        popup->Close();
    });
    return popup;
}

void ShowClaimedRewards(const std::vector<S::DropStruct>& rewards, bool sumsDia) {
    const auto isDia = [](const S::DropStruct& reward) { return reward.reward_value == "dia"; };
    // This has to come first: `all_of` is true for an empty list, which would then reach the toast
    // with a sum of 0.
    if (rewards.empty()) {
        return;
    }
    // Two dia rewards of 50 and 30 open the panel by default, but give one toast of 80 with
    // `sumsDia`. A single other item among them brings the panel in both cases.
    if (!std::ranges::all_of(rewards, isDia) || (rewards.size() > 1 && !sumsDia)) {
        ShowRewards(rewards);
        return;
    }
    BigInteger dia;
    for (const S::DropStruct& reward : rewards) {
        dia += reward.reward_amount;
    }
    SimpleNoti::Show(Format("보석 {0}개를 수령했습니다.", dia));
}

}  // namespace asteron
