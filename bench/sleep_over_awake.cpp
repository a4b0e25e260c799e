// The processor time of the fight in the battery-saving mode, divided by that of the fight awake; both are drawn.
// Without a display it measures SDL's software path.
#include <ctime>

#include "app/game/game_manager.h"
#include "bench/support/bench.h"
#include "bench/support/fight.h"
#include "engine/window.h"

namespace asteron {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
/// These put the pictures into the atlas.
constexpr int kWarmUpFrames = 150;
constexpr int kFrames = 600;

void RunFrames(Window& window, int count) {
    for (int frame = 0; frame < count; ++frame) {
        window.RunFrame(kFrameSeconds);
    }
}

double ProcessorTime(Window& window) {
    RunFrames(window, kWarmUpFrames);
    const std::clock_t start = std::clock();
    RunFrames(window, kFrames);
    return static_cast<double>(std::clock() - start);
}

void Run() {
    Bench::Fight fight;
    Window window({.waitsForDisplay = false});
    const double awake = ProcessorTime(window);
    GameManager::instance->OnSleepModePopup();
    Bench::Report("sleep_over_awake", ProcessorTime(window) / awake, "x");
}

const Bench::Registration kRegistration("sleep_over_awake", Run);

}  // namespace
}  // namespace asteron
