#pragma once

#include <memory>
#include <utility>

namespace asteron {

/// Keeps a handler on an event until it is cancelled, replaced or destroyed. It may outlive the event.
class Subscription {
public:
    struct Link {
        virtual ~Link() = default;
        /// A link whose handler may run on another thread waits here until that run has returned.
        virtual void Cancel() { isCancelled = true; }

        bool isCancelled = false;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { Cancel(); }

    Subscription& operator=(Subscription&& other) noexcept {
        Cancel();
        link = std::move(other.link);
        return *this;
    }

    void Cancel() {
        if (const auto live = link.lock()) {
            live->Cancel();
        }
        link.reset();
    }

private:
    std::weak_ptr<Link> link;
};

}  // namespace asteron
