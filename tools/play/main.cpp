/*
 * Plays a script of steps against the game and tells through the exit code how it went. The
 * options are parsed first, then the script is opened and a Player is built, and the script goes
 * line by line through Step::Run until it ends or something throws. After each step the log is
 * checked, and Player::Finish closes the game once all lines have passed. The code is 0 for a
 * pass, 1 for a failure and 2 for a command line that cannot be used.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "base/strings.h"
#include "engine/engine.h"
#include "tools/play/dump.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

constexpr int kFailed = 1;
constexpr int kMisused = 2;

void ReportFailure(int lineNumber, std::string_view source, std::string_view reason) {
    // What the steps printed has to come out before the report when both streams go to one place.
    std::fflush(stdout);
    fmt::print(stderr, "On screen:\n{}\nFAILED at line {}: {}\n  {}\n", Dump(false), lineNumber, Trim(source), reason);
}

bool Play(Player& player, std::istream& script) {
    int lineNumber = 0;
    std::string source;
    try {
        while (std::getline(script, source)) {
            ++lineNumber;
            if (const Line line = Line::Parse(source); !line.step.empty()) {
                Step::Run(player, line);
                player.CheckLog();
            }
        }
        // Finish can throw too; its failure is reported under this text, with the number of the
        // last line read.
        source = "(closing the game)";
        player.Finish();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(lineNumber, source, error.what());
        Engine::Shutdown();
        return false;
    }
}

int Run(const Options& options) {
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            throw std::runtime_error("cannot read " + options.script);
        }
    }
    Player player(options);
    // With "-" no file was opened, so the steps come from standard input.
    return Play(player, file.is_open() ? file : std::cin) ? 0 : kFailed;
}

}  // namespace
}  // namespace asteron::play

int main(int argc, char** argv) {
    using namespace asteron::play;
    Options options;
    try {
        options = Options::Parse({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "asteron-play: {}\nusage: {}\nsteps:\n{}", error.what(), Options::kUsage, Step::Help());
        return kMisused;
    }
    if (options.isHelpAsked) {
        fmt::print("usage: {}\nsteps:\n{}", Options::kUsage, Step::Help());
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "asteron-play: {}\n", error.what());
        return kFailed;
    }
}
