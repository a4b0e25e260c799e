#pragma once

#include <string_view>

#include "base/event.h"
#include "engine/node.h"

namespace asteron::play {
class Player;
}

namespace asteron::Bench {

/// The slowest of the frames that it runs, in seconds, without the local server's work.
class SlowestFrame {
public:
    explicit SlowestFrame(play::Player& player) : player(player) {}

    /// One frame, which begins with `input`.
    void RunFrame(const Action& input = [] {});

    /// Presses a button, and runs until what it asked for has opened.
    void Press(const Ref<Node>& owner, std::string_view handler);

    double seconds = 0;

private:
    play::Player& player;
};

}  // namespace asteron::Bench
