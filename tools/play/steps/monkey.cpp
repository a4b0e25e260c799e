// A player who taps anything, and notices when the game no longer moves.
#include <fmt/core.h>

#include "battle/mode_controller.h"
#include "engine/canvas/input.h"
#include "engine/engine.h"
#include "net/net_connection.h"
#include "tools/play/backend.h"
#include "tools/play/player.h"
#include "tools/play/sight.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

// Upper end of the random wait after each input, so the next one can come early or late in
// whatever the last one set off.
constexpr float kLongestPauseSeconds = 0.5f;
constexpr double kBackKeyChance = 0.05;

// Rolled before each tap of a rough run. Trouble comes about once in 100 taps; recovery is rolled
// only when trouble was not, so it comes at 0.99 * 0.03, about once in 34.
constexpr double kNetTroubleChance = 0.01;
constexpr double kNetRecoveryChance = 0.03;
const std::vector kNetTroubles{NetCondition::Down, NetCondition::LoseAnswers, NetCondition::Garbage,
                               NetCondition::Slow};

/// Longer than a batch with all its retries.
constexpr double kStuckSeconds = 150;

/// Fails when something that should pass has lasted too long.
class Watch {
public:
    explicit Watch(std::string complaint) : complaint(std::move(complaint)) {}

    // Has to be called again and again with the present state. One call with false restarts the
    // clock, so it throws only when the calls have said true for more than 150 real seconds; a gap
    // between two calls goes unnoticed.
    void Note(bool isSo) {
        if (!isSo) {
            lastClear = Time::RealNow();
        } else if (Time::RealNow() - lastClear > kStuckSeconds) {
            throw Failure(complaint);
        }
    }

private:
    std::string complaint;
    double lastClear = Time::RealNow();
};

// A pause during which isNeedRestart is set does not count, and so restarts the clock of the pause
// watch.
bool IsStagePaused() {
    return ModeController::Current() && ModeController::Current()->IsBattlePause() && !NetConnection::isNeedRestart;
}

using Choice = std::pair<Vector2, std::string>;

/// None while the game asks whether to quit, which would end the run.
std::vector<Choice> Choices() {
    const Sight sight;
    std::vector<Choice> choices;
    // The empty list sends TapAnything to the back key instead.
    if (!sight.FindVisible({.text = "게임을 종료 하시겠습니까?", .isQuoted = true}).empty()) {
        return choices;
    }
    for (const Sight::Entry& entry : sight.Entries()) {
        // An entry without a point to aim at is left out, even if it is visible and takes taps.
        if (const auto point = entry.takesTaps && Sight::IsVisible(entry) ? sight.Aim(entry) : std::nullopt) {
            choices.emplace_back(*point, entry.node->Path());
        }
    }
    return choices;
}

void TapAnything(Player& player) {
    const std::vector<Choice> choices = Choices();
    // An empty list settles this before the dice are rolled, so Pick is never given nothing to
    // pick from.
    const bool goesBack = choices.empty() || player.dice.Chance(kBackKeyChance);
    const auto [point, name] = goesBack ? Choice({}, "the back key") : player.dice.Pick(choices);
    try {
        goesBack ? Input::QueueKey(Key::Escape) : player.Tap(point);
        player.RunFrame();
        player.RunSeconds(player.dice.Range(0.0f, kLongestPauseSeconds));
    } catch (const Failure& failure) {
        // The failure may come up in the frames after the input, so the message names what was
        // pressed last.
        throw Failure(fmt::format("after {}: {}", name, failure.what()));
    }
}

void ShakeNetwork(Player& player) {
    if (player.dice.Chance(kNetTroubleChance)) {
        player.GetBackend().SetCondition(player.dice.Pick(kNetTroubles));
    } else if (player.dice.Chance(kNetRecoveryChance)) {
        player.GetBackend().SetCondition(NetCondition::Ok);
    }
}

void Monkey(Player& player, const Line& line) {
    const bool isRough = line.arguments.size() > 1;
    if (isRough && line.At(1).text != "rough") {
        throw Failure("monkey takes only the word rough");
    }
    // Both watches live outside the loop, since their clocks must run on from tap to tap.
    Watch indicator("the loading indicator is stuck");
    Watch pause("the fight is stuck in a pause");
    // A game that is quitting ends the run early without a failure. Zero or fewer taps do nothing.
    for (int taps = static_cast<int>(line.Number(0)); taps > 0 && !Engine::IsQuitting(); --taps) {
        if (isRough) {
            ShakeNetwork(player);
        }
        TapAnything(player);
        indicator.Note(NetConnection::IsLoadingShown());
        pause.Note(IsStagePaused());
    }
}

const Step kMonkey("monkey TAPS [rough]", "taps at random on whatever is tappable; rough also upsets the network",
                   Monkey);

}  // namespace
}  // namespace asteron::play
