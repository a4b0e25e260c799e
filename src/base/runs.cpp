#include "base/runs.h"

#include <utility>
#include <vector>

#include "base/log.h"

namespace asteron::Runs {
namespace {

int ended = 0;

std::vector<std::function<void()>>& Forgets() {
    static std::vector<std::function<void()>> forgets;
    return forgets;
}

}  // namespace

int Count() {
    return ended;
}

void AtEnd(std::function<void()> forget) {
    Forgets().push_back(std::move(forget));
}

void End() {
    // A forget may reach state that adds its own, so the list may grow while it is walked.
    for (size_t index = 0; index < Forgets().size(); ++index) {
        const std::function<void()> forget = Forgets()[index];
        Guarded(forget);
    }
    ++ended;
}

}  // namespace asteron::Runs
