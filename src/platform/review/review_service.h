#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <boost/describe/enum.hpp>

namespace asteron {

BOOST_DEFINE_ENUM_CLASS(ReviewError, NoError, RequestFailed, LaunchFailed)

/// Leave to show the store's review form once.
struct ReviewTicket {};

/// A call to the store, to be polled until it is done.
struct ReviewOperation {
    bool isDone = false;
    ReviewError error = ReviewError::NoError;
    /// What a successful request yields.
    std::optional<ReviewTicket> ticket;
};

/// The store's review form, shown without leaving the game.
class ReviewService {
public:
    /// Makes a client. It starts as the stand-in of a machine without a store: that grants every request, shows
    /// nothing, and fails only a launch without a ticket.
    static std::function<std::unique_ptr<ReviewService>()> create;

    virtual ~ReviewService() = default;
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(std::optional<ReviewTicket> ticket) = 0;
};

}  // namespace asteron
