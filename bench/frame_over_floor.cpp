// A whole frame of the fight, divided by SDL alone presenting the same draw calls again. Without a display it measures
// SDL's software path; run it on a desktop or under xvfb-run.
#include <chrono>

#include "bench/support/bench.h"
#include "bench/support/fight.h"
#include "engine/graphics/renderer.h"
#include "engine/window.h"

namespace asteron {
namespace {

/// These put the fight's pictures into the atlas.
constexpr int kWarmUpFrames = 300;
constexpr int kFrames = 900;

void Run() {
    using Stopwatch = std::chrono::steady_clock;

    Bench::Fight fight;
    Window window({.waitsForDisplay = false});
    std::chrono::duration<double> whole{};
    std::chrono::duration<double> floor{};
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        const Stopwatch::time_point start = Stopwatch::now();
        fight.player.RunFrame();
        const DrawList& drawn = Renderer::Draw();
        window.Present(drawn);
        const Stopwatch::time_point presented = Stopwatch::now();
        window.Present(drawn);
        if (frame >= 0) {
            whole += presented - start;
            floor += Stopwatch::now() - presented;
        }
    }
    Bench::Report("frame_over_floor", whole / floor, "x");
}

const Bench::Registration kRegistration("frame_over_floor", Run);

}  // namespace
}  // namespace asteron
