/*
 * Times the input and the player's frame as one span, subtracts the server seconds that passed
 * within it, and keeps the largest result. A press sends its handler inside such a frame and then
 * measures 60 more.
 */
#include "bench/support/slowest_frame.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "tools/play/backend.h"
#include "tools/play/player.h"

namespace asteron::Bench {
namespace {

constexpr int kFramesToOpen = 60;

}  // namespace

void SlowestFrame::RunFrame(const Action& input) {
    const double serverBefore = player.GetBackend().ServerSeconds();
    const auto start = std::chrono::steady_clock::now();
    input();
    player.RunFrame();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // A frame of 20 ms with 5 ms of server work counts as 15 ms.
    seconds = std::max(seconds, taken.count() - (player.GetBackend().ServerSeconds() - serverBefore));
}

void SlowestFrame::Press(const Ref<Node>& owner, std::string_view handler) {
    RunFrame([&] {
        if (!owner->Send(handler)) {
            throw std::runtime_error("there is no button " + std::string(handler));
        }
    });
    for (int frame = 0; frame < kFramesToOpen; ++frame) {
        RunFrame();
    }
}

}  // namespace asteron::Bench
