/*
 * Runs two independent waits on a popup: a short one that lifts the touch block, and a countdown
 * that ends in the opener's action. The countdown runs under one routine name, through which
 * StartTimer replaces it and StopTimer ends it.
 */
#include "ui/popups/countdown_popup.h"

#include "base/format.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/ui_util.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

constexpr float kGuardSeconds = 1.5f;
constexpr auto kTimerRoutine = "CoAutoCloseTimer";

}  // namespace

DESCRIBE(CountdownPopup) {
    FIELDS(globalButtonViewPrefab, globalButtonViewParentTr, missTouchBlockObj, closeAutoSoonText);
    OPTIONAL_FIELDS(timeCountText);
}

Ref<GlobalButtonView> CountdownPopup::AddGlobalButton() {
    return globalButtonViewPrefab.Instantiate<GlobalButtonView>(globalButtonViewParentTr);
}

void CountdownPopup::Guard() {
    backKeyBlock.Engage();
    StartRoutine(CoMissTouchGuard());
}

Routine CountdownPopup::CoMissTouchGuard() {
    missTouchBlockObj->SetActive(true);
    co_await Seconds(kGuardSeconds);
    missTouchBlockObj->SetActive(false);
}

void CountdownPopup::StartTimer(int seconds) {
    RestartRoutine(kTimerRoutine, CoAutoCloseTimer(seconds));
}

void CountdownPopup::StopTimer() {
    UIUtil::SetText(timeCountText, "");
    closeAutoSoonText->SetText({});
    StopRoutine(kTimerRoutine);
}

// A start at zero or below leaves the texts alone and goes straight to the action.
Routine CountdownPopup::CoAutoCloseTimer(int remainTime) {
    for (; remainTime > 0; --remainTime) {
        UIUtil::SetText(timeCountText, std::to_string(remainTime));
        closeAutoSoonText->SetText(Format(ToText("desc_close_auto_soon"), remainTime));
        co_await Seconds(1);
    }
    // The member is read only at zero, so the action may be set while the count runs; the copy
    // stays valid if the call replaces the member.
    if (const Action action = timeOutAction) {
        action();
    }
}

}  // namespace asteron
