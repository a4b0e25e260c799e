/*
 * Answers both review calls at once with operations that are already done, and makes that service
 * the default factory. A second initializer registers the callback that puts this factory back
 * when a run ends.
 */
#include "base/runs.h"
#include "platform/review/review_service.h"

namespace asteron {
namespace {

class LocalReviewService : public ReviewService {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override {
        return std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true, .ticket = ReviewTicket{}});
    }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(std::optional<ReviewTicket> ticket) override {
        // Only the presence of a ticket counts: an empty optional gives LaunchFailed, yet the
        // operation is still done.
        const ReviewError error = ticket ? ReviewError::NoError : ReviewError::LaunchFailed;
        return std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true, .error = error});
    }
};

std::unique_ptr<ReviewService> MakeStandIn() {
    return std::make_unique<LocalReviewService>();
}

/// A run that chose another service leaves the next one the stand-in.
[[maybe_unused]] const bool kForgottenAtRunEnd = (Runs::AtEnd([] { ReviewService::create = MakeStandIn; }), true);

}  // namespace

std::function<std::unique_ptr<ReviewService>()> ReviewService::create = MakeStandIn;

}  // namespace asteron
