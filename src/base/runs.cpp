#include "base/runs.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/log.h"

namespace asteron::Runs {
namespace {

// Events on any thread read it.
std::atomic<int> ended = 0;

// State may first be used, and so add its forget, on another thread, such as the local server's.
std::mutex mutex;

std::vector<std::function<void()>>& Forgets() {
    static std::vector<std::function<void()>> forgets;
    return forgets;
}

std::optional<std::function<void()>> ForgetAt(size_t index) {
    const std::scoped_lock lock(mutex);
    if (index >= Forgets().size()) {
        return std::nullopt;
    }
    return Forgets()[index];
}

}  // namespace

int Count() {
    return ended;
}

void AtEnd(std::function<void()> forget) {
    const std::scoped_lock lock(mutex);
    Forgets().push_back(std::move(forget));
}

void End() {
    // A forget may reach state that adds its own, so the list may grow while it is walked.
    for (size_t index = 0; const auto forget = ForgetAt(index); ++index) {
        Guarded(*forget);
    }
    ++ended;
}

}  // namespace asteron::Runs
