// Runs bots against a local server and tells whether it acknowledged every sync:
//
//     asteron-server --data-dir /tmp/load --admit-bots &
//     asteron-load-test --data-dir /tmp/load --bots 50 --seconds 30
#include <chrono>
#include <regex>
#include <span>
#include <stdexcept>
#include <thread>

#include "base/config.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "tools/load-test/bot_test_manager.h"

namespace asteron {
namespace {

constexpr int kMaxBots = 500;
constexpr float kMaxSeconds = 3600;
constexpr float kMinSeconds = 0.01f;
constexpr std::chrono::milliseconds kFramePause(5);
constexpr const char* kUsage =
    "usage: asteron-load-test [--bots 1..500] [--seconds 0.01..3600] [--term SECONDS] [--keys CSD] [--data-dir DIR] "
    "[--config FILE]";

struct Arguments {
    int bots = 10;
    float seconds = 10;
    float term = 1;
    /// The scene has no window, so its keys are given up front.
    std::string keys = "CS";
};

template <class Number>
Number Within(Number value, Number min, Number max) {
    // Written as a negated range check so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(value >= min && value <= max)) {
        throw std::invalid_argument(kUsage);
    }
    return value;
}

Arguments ReadArguments(std::span<char*> words) {
    Arguments arguments;
    // Words are taken in pairs of name and value. A name without a value, as the last word of
    // "--bots 5 --term", reads as an empty name and ends in the usage error.
    for (; !words.empty(); words = words.subspan(2)) {
        const std::string_view name = words.size() >= 2 ? words[0] : "";
        if (name == "--bots") {
            arguments.bots = Within(ParseInt(words[1]), 1, kMaxBots);
        } else if (name == "--seconds") {
            arguments.seconds = Within(ParseFloat(words[1]), kMinSeconds, kMaxSeconds);
        } else if (name == "--term") {
            arguments.term = Within(ParseFloat(words[1]), kMinSeconds, kMaxSeconds);
        } else if (name == "--keys") {
            // OnKey compares with capital letters, so "cs" has to become "CS".
            arguments.keys = ToUpper(words[1]);
        } else if (name == "--data-dir") {
            // The data folder and the configuration take effect while the words are read, not
            // through Arguments, so they are in place before Run looks up the server's URL.
            Paths::SetData(words[1]);
        } else if (name == "--config") {
            Config::Load(words[1]);
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    return arguments;
}

void RequireLocalServer() {
    const std::regex loopback(R"(https://(127\.0\.0\.1|localhost)(:\d+)?/?)");
    // The whole URL has to match: a host that only begins with "localhost", or a path after the
    // slash, is refused.
    if (!std::regex_match(Config::Get("game_server_url"), loopback)) {
        throw std::invalid_argument("the bots only run against a server on this machine");
    }
}

void RunFramesFor(float seconds) {
    using Steady = std::chrono::steady_clock;
    // `previous` is taken before the pause, so a frame is told the real time since the last one
    // began, including the pause and that frame's own work.
    for (Steady::time_point previous = Steady::now(); Time::RealNow() < seconds;) {
        std::this_thread::sleep_for(kFramePause);
        const Steady::time_point now = Steady::now();
        Engine::RunFrame(std::chrono::duration<float>(now - previous).count());
        previous = now;
    }
}

bool Run(const Arguments& arguments) {
    RequireLocalServer();
    const Ref<BotTestManager> manager = Node::Create("BotTestManager")->AddComponent<BotTestManager>();
    // Set before the keys are played, because 'C' reads the bot count and 'S' the term.
    manager->botCount = arguments.bots;
    manager->actionTerm = arguments.term;
    for (const char key : arguments.keys) {
        manager->OnKey(key);
    }
    RunFramesFor(arguments.seconds);
    // Asked before the shutdown, since the report reads the live bots.
    const bool isPassed = manager->Report();
    Engine::Shutdown();
    return isPassed;
}

}  // namespace
}  // namespace asteron

int main(int argc, char** argv) {
    try {
        // The exit status is 0 for a passed run, 1 for a failed one and 2 for an exception that
        // reaches this point, such as bad arguments.
        return asteron::Run(asteron::ReadArguments({argv + 1, argv + argc})) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "asteron-load-test: {}\n", error.what());
        return 2;
    }
}
