// How fast the game runs: the modes that speed it up must leave it as they found it.
#include <fmt/core.h>

#include "engine/game_time.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

void ExpectSpeed(Player&, const Line& line) {
    if (const float expected = line.Number(0); Time::Scale() != expected) {
        throw Failure(fmt::format("the game runs at {} times its speed, not {}", Time::Scale(), expected));
    }
}

const Step kExpectSpeed("expect-speed SCALE", "fails unless game time runs at that many times real time", ExpectSpeed);

}  // namespace
}  // namespace asteron::play
