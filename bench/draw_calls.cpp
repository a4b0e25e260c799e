// The most draw calls of any sampled frame of the fight, HUD included.
#include <algorithm>

#include "bench/support/bench.h"
#include "bench/support/fight.h"
#include "engine/graphics/renderer.h"

namespace asteron {
namespace {

constexpr int kSamples = 1200;
constexpr float kSecondsBetweenSamples = 0.1f;

void Run() {
    Bench::Fight fight;
    size_t most = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        fight.player.RunSeconds(kSecondsBetweenSamples);
        most = std::max(most, Renderer::Draw().calls.size());
    }
    Bench::Report("draw_calls", static_cast<double>(most), "calls");
}

const Bench::Registration kRegistration("draw_calls", Run);

}  // namespace
}  // namespace asteron
