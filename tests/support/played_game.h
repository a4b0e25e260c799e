#pragma once

#include <string>

#include <gmock/gmock.h>

#include "base/paths.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron {

/// The whole game under the scripted player, for a test that must reach behind the screen between its steps.
class PlayedGame : public testing::Test {
protected:
    explicit PlayedGame(std::string account = "fresh")
        : player({.account = std::move(account), .dataDir = Paths::Data()}) {}
    ~PlayedGame() override { Engine::Shutdown(); }

    /// Lines of a play; a failed step throws.
    void Play(std::string_view script) {
        for (const std::string& line : Split(script, '\n', SplitOptions::RemoveEmpty)) {
            play::Step::Run(player, play::Line::Parse(line));
        }
    }

    play::Player player;
};

}  // namespace asteron
