/*
 * Reports the machine's time in the server's zone until a start time is set, then a stored tick
 * count that moves on request.
 */
#include "base/clock.h"

#include <atomic>
#include <chrono>

namespace asteron::Clock {
namespace {

std::atomic<bool> isVirtual = false;
std::atomic<int64_t> virtualTicks = 0;

}  // namespace

DateTime Now() {
    if (isVirtual) {
        return DateTime::FromTicks(virtualTicks);
    }
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

void SetVirtual(DateTime now) {
    // The ticks are stored before the flag, so a reader that sees the flag finds them in place.
    virtualTicks = now.Ticks();
    isVirtual = true;
}

void Advance(double seconds) {
    virtualTicks += TimeSpan::FromSeconds(seconds).Ticks();
}

}  // namespace asteron::Clock
