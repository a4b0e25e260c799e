// Game seconds of the fight for each real second, with nothing drawn. The local server's syncs are part of it.
#include "bench/support/bench.h"
#include "bench/support/fight.h"

namespace asteron {
namespace {

/// Long enough to hold a fever and a cast of every skill.
constexpr float kGameSeconds = 120;

void Run() {
    Bench::Fight fight;
    const double seconds = Bench::SecondsPerCall([&] { fight.player.RunSeconds(kGameSeconds); });
    Bench::Report("fight_speed", kGameSeconds / seconds, "x");
}

const Bench::Registration kRegistration("fight_speed", Run);

}  // namespace
}  // namespace asteron
