#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/review/review_service.h"
#include "ui/popups/base_popup.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {

class Text;

/// Asks for a store review. Its opener labels and binds the buttons; however it closes, the player is thanked.
class ReviewPopup : public BasePopup {
    COMPONENT(ReviewPopup, BasePopup);

public:
    ReviewPopup& SetTextTitle(const std::string& value);
    ReviewPopup& SetTextDesc(const std::string& value);
    ReviewPopup& SetActiveTitle(bool isActive);
    ReviewPopup& SetActiveDesc(bool isActive);
    ReviewPopup& SetActiveLeftGlobalButton(bool isActive);

    Ref<GlobalButtonView> LeftGlobalButtonView() const { return leftGlobalButtonView; }
    Ref<GlobalButtonView> RightGlobalButtonView() const { return rightGlobalButtonView; }

    /// The question that the battle scene asks once: "취소" declines, "확인" runs the review flow.
    static Ref<ReviewPopup> Ask();

    /// Runs the store's review flow and closes when it has succeeded.
    void ShowInAppReview();
    void Close() override;

    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<GlobalButtonView> leftGlobalButtonView;
    Ref<GlobalButtonView> rightGlobalButtonView;

private:
    void Start() override;
    Routine CoReadyAOSInAppReview();
    Routine CoShowInAppReview();

    std::unique_ptr<ReviewService> reviewManager;
    std::optional<ReviewTicket> playReviewInfo;
};

}  // namespace asteron
