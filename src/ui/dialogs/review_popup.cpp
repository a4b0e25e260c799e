/*
 * Asks for a store review in two stages. Start creates the service and requests a ticket, and the
 * confirm button launches the review with that ticket. The two routines meet in CoShowInAppReview,
 * which waits for the first to end. Success closes the popup; an error is logged and leaves it
 * open.
 */
#include "ui/dialogs/review_popup.h"

#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

constexpr std::string_view kReady = "CoReadyAOSInAppReview";
constexpr std::string_view kShow = "CoShowInAppReview";

}  // namespace

DESCRIBE(ReviewPopup) {
    FIELDS(titleText, descText, leftGlobalButtonView, rightGlobalButtonView);
}

ReviewPopup& ReviewPopup::SetTextTitle(const std::string& value) {
    titleText->SetText(value);
    return *this;
}

ReviewPopup& ReviewPopup::SetTextDesc(const std::string& value) {
    descText->SetText(value);
    return *this;
}

ReviewPopup& ReviewPopup::SetActiveTitle(bool isActive) {
    titleText->SetActive(isActive);
    return *this;
}

ReviewPopup& ReviewPopup::SetActiveDesc(bool isActive) {
    descText->SetActive(isActive);
    return *this;
}

ReviewPopup& ReviewPopup::SetActiveLeftGlobalButton(bool isActive) {
    leftGlobalButtonView->SetActive(isActive);
    return *this;
}

Ref<ReviewPopup> ReviewPopup::Ask() {
    const Ref<ReviewPopup> popup = PopupContainer::CreatePopup<ReviewPopup>();
    popup->SetActiveDesc(true).SetTextDesc(ToText("text_review_desc"));
    popup->LeftGlobalButtonView()->SetTextTitle("취소").SetSpriteBG("btn_gray_alba").SetOnClick([popup] {
        popup->Close();
    });
    popup->RightGlobalButtonView()->SetTextTitle("확인").SetSpriteBG("btn_green_upgrade").SetOnClick([popup] {
        popup->ShowInAppReview();
    });
    return popup;
}

void ReviewPopup::ShowInAppReview() {
    // A second tap while the flow is running is ignored, so two launches never overlap.
    if (!IsRoutineRunning(kShow)) {
        StartRoutine(kShow, CoShowInAppReview());
    }
}

void ReviewPopup::Close() {
    // The thanks come from here for both outcomes, a tap on the decline button and a finished
    // review flow.
    SimpleNoti::Show("더 노력하는 아스테론 가 되겠습니다! 감사합니다!");
    BasePopup::Close();
}

void ReviewPopup::Start() {
    reviewManager = ReviewService::create();
    StartRoutine(kReady, CoReadyAOSInAppReview());
}

Routine ReviewPopup::CoReadyAOSInAppReview() {
    const auto request = reviewManager->RequestReviewFlow();
    co_await Until([request] { return request->isDone; });
    // On an error playReviewInfo stays empty. The routine still ends, which releases the wait in
    // CoShowInAppReview.
    if (request->error != ReviewError::NoError) {
        Log::Info("InAppReviewReady Error : {}", EnumName(request->error));
        co_return;
    }
    playReviewInfo = request->ticket;
}

Routine ReviewPopup::CoShowInAppReview() {
    // The button can be tapped before Start has made the service or while the request is pending,
    // so the launch is held until both are past.
    co_await While([this] { return !reviewManager || IsRoutineRunning(kReady); });
    const auto launch = reviewManager->LaunchReviewFlow(playReviewInfo);
    co_await Until([launch] { return launch->isDone; });
    // The ticket is dropped after the launch, whatever its result.
    playReviewInfo.reset();
    if (launch->error != ReviewError::NoError) {
        Log::Info("InAppReviewShow Error : {}", EnumName(launch->error));
        co_return;
    }
    Close();
}

}  // namespace asteron
