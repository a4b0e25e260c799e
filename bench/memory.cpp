// Resident memory over eight game hours of the fight, with nothing drawn. The local server is part of it.
#include <fstream>

#include <unistd.h>

#include "bench/support/bench.h"
#include "bench/support/fight.h"

namespace asteron {
namespace {

constexpr int kHours = 8;
constexpr float kSecondsPerHour = 3600;

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void Run() {
    Bench::Fight fight;
    fight.player.RunSeconds(kSecondsPerHour);
    const double afterFirstHour = ResidentMegabytes();
    for (int hour = 1; hour < kHours; ++hour) {
        fight.player.RunSeconds(kSecondsPerHour);
    }
    const double atEnd = ResidentMegabytes();
    Bench::Report("memory", atEnd, "MB");
    Bench::Report("memory_growth", (atEnd / afterFirstHour - 1) * 100, "%");
}

const Bench::Registration kRegistration("memory", Run);

}  // namespace
}  // namespace asteron
