#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/runs.h"
#include "base/subscription.h"

namespace asteron {

/// A callback without arguments; it may be empty.
using Action = std::function<void()>;

/// A list of handlers, raised in the order they were added. Handlers may be added and removed while it is raised: a new
/// one waits for the next raise, a removed one is skipped. A handler that throws is logged and the others still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler for as long as the event lives, or until the run ends, whichever comes first.
    void Add(Handler handler, std::source_location place = std::source_location::current()) {
        Append(std::move(handler), place)->run = Runs::Count();
    }

    /// Adds a handler for as long as the result is kept.
    [[nodiscard]] Subscription Subscribe(Handler handler,
                                         std::source_location place = std::source_location::current()) {
        return Subscription(Append(std::move(handler), place));
    }

    bool HasHandlers() const {
        return std::ranges::any_of(entries, [](const auto& entry) { return entry->IsLive(); });
    }

    void Clear() {
        for (const auto& entry : entries) {
            entry->isCancelled = true;
        }
        entries.clear();
    }

    void operator()(Args... args) const {
        const auto raised = entries;
        for (const auto& entry : raised) {
            if (entry->IsLive()) {
                Guarded([&] { entry->handler(args...); }, entry->place);
            }
        }
    }

private:
    struct Entry : Subscription::Link {
        Handler handler;
        std::source_location place;
        /// The run that an added handler belongs to; a subscribed one lasts as long as its subscription.
        std::optional<int> run;

        bool IsLive() const { return !isCancelled && (!run || *run == Runs::Count()); }
    };

    std::shared_ptr<Entry> Append(Handler handler, std::source_location place) {
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        auto entry = std::make_shared<Entry>();
        entry->isCancelled = !handler;
        entry->handler = std::move(handler);
        entry->place = place;
        entries.push_back(entry);
        return entry;
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace asteron
