/*
 * Joins the shared panel to a popup that also shows the player's wealth. The opener sets the
 * rewards before Start runs, because Start builds the rows from them. Start then raises the touch
 * block and keeps the two currency views current through the wealth event.
 */
#include "ui/rewards/reward_popup.h"

#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "ui/item_icons.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/currency_view.h"

namespace asteron {
namespace {

constexpr float kMissTouchSeconds = 1;

}  // namespace

DESCRIBE(RewardPopup) {
    FIELDS(titleText, goldCurrencyView, diaCurrencyView, autoCloseTimerText, popupRewardInfoPrefab,
           popupRewardInfoParentTr, globalButtonViewPrefab, globalButtonViewParentTr, missTouchBlockObj, closeButtonObj,
           confirmButtonObj);
}

RewardPopup& RewardPopup::SetAutoCloseTimer(int time) {
    StartTimer(ToText("desc_close_auto_soon"), time);
    return *this;
}

void RewardPopup::OnWealthRefresh() {
    goldCurrencyView->SetTextCurrency(CurrencyText("gold", PlayerInfo()->gold));
    diaCurrencyView->SetTextCurrency(CurrencyText("dia", PlayerInfo()->dia));
}

void RewardPopup::Start() {
    BuildRows(RewardRows::Form::Centred);
    StartRoutine(CoBlockMissTouch());
    // Fills the views once by hand, as the listener added next only answers later changes.
    OnWealthRefresh();
    Listen(Ui::Events().wealthChanged, &RewardPopup::OnWealthRefresh);
}

Routine RewardPopup::CoBlockMissTouch() {
    missTouchBlockObj->SetActive(true);
    co_await Seconds(kMissTouchSeconds);
    missTouchBlockObj->SetActive(false);
}

}  // namespace asteron
