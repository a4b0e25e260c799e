#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/graphics/renderer.h"
#include "engine/screen.h"
#include "tools/play/dump.h"
#include "tools/play/player.h"
#include "tools/play/sight.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

constexpr float kDefaultWaitSeconds = 10;

/// Looking costs far more than a frame, so a long wait does not look at each one.
constexpr int kFramesBetweenLooks = 4;

constexpr std::string_view kSizeMark = "{size}";

bool IsShown(const Word& target) {
    return !Sight().FindVisible(target).empty();
}

void Expect(Player&, const Line& line) {
    if (!IsShown(line.At(0))) {
        throw Failure(Sight().WhyNotVisible(line.At(0)));
    }
}

void ExpectNot(Player&, const Line& line) {
    const Sight sight;
    if (const auto found = sight.FindVisible(line.At(0)); !found.empty()) {
        throw Failure(fmt::format("{} is on screen: {}", line.At(0).ToString(), found.front()->node->Path()));
    }
}

/// `expect` is content with a corner on screen; a figure that the camera must keep in view needs all of itself there.
void ExpectWhole(Player&, const Line& line) {
    const Sight sight;
    for (const Word& target : line.arguments) {
        const auto found = sight.FindVisible(target);
        if (found.empty()) {
            throw Failure(sight.WhyNotVisible(target));
        }
        for (const Sight::Entry* entry : found) {
            if (entry->Shown() != entry->rect) {
                throw Failure(
                    fmt::format("{} is cut off by the edge of the screen: {}", target.ToString(), entry->node->Path()));
            }
        }
    }
}

const Sight::Entry& TopmostShown(const Sight& sight, const Word& target) {
    const auto found = sight.FindVisible(target);
    if (found.empty()) {
        throw Failure(sight.WhyNotVisible(target));
    }
    return *found.front();
}

/// `expect` also sees what lies behind a popup; a reading that the HUD keeps in view must not lie under another piece.
void ExpectUncovered(Player&, const Line& line) {
    const Sight sight;
    for (const Word& target : line.arguments) {
        const Sight::Entry& entry = TopmostShown(sight, target);
        if (!sight.IsUncovered(entry)) {
            throw Failure(fmt::format("{} ({}) is covered by {}", target.ToString(), entry.node->Path(),
                                      sight.CoverOf(entry)->Path()));
        }
    }
}

/// For a text that points the player to a side of the screen.
void ExpectLeftOf(Player&, const Line& line) {
    const Sight sight;
    if (TopmostShown(sight, line.At(0)).Shown().max.x > TopmostShown(sight, line.At(1)).Shown().min.x) {
        throw Failure(fmt::format("{} does not lie left of {}", line.At(0).ToString(), line.At(1).ToString()));
    }
}

void WaitUntilShown(Player& player, const Line& line, bool shown) {
    int frame = 0;
    const auto isDone = [&] { return frame++ % kFramesBetweenLooks == 0 && IsShown(line.At(0)) == shown; };
    if (!player.RunUntil(isDone, line.NumberOr(1, kDefaultWaitSeconds))) {
        (shown ? Expect : ExpectNot)(player, line);
    }
}

const Step kWait("wait SECONDS", "lets the game run",
                 [](Player& player, const Line& line) { player.RunSeconds(line.Number(0)); });

const Step kWaitFor("wait-for TARGET [SECONDS]", "runs until the target shows, for at most 10 seconds",
                    [](Player& player, const Line& line) { WaitUntilShown(player, line, true); });

const Step kWaitGone("wait-gone TARGET [SECONDS]", "runs until it no longer does",
                     [](Player& player, const Line& line) { WaitUntilShown(player, line, false); });

const Step kExpect("expect TARGET", "fails unless the target shows now", Expect);
const Step kExpectWhole("expect-whole TARGET [TARGET...]", "fails unless each target shows, none of it off the screen",
                        ExpectWhole);
const Step kExpectUncovered("expect-uncovered TARGET [TARGET...]",
                            "fails unless each target shows, with nothing laid over it", ExpectUncovered);
const Step kExpectLeftOf("expect-left-of TARGET OTHER", "fails unless the first shows wholly left of the second",
                         ExpectLeftOf);
const Step kExpectNot("expect-not TARGET", "fails if it does", ExpectNot);

const Step kDump("dump [all]", "prints the texts and controls on screen, and what looks wrong",
                 [](Player&, const Line& line) { fmt::print("On screen:\n{}", Dump(!line.arguments.empty())); });

/// "{size}" in the name becomes the window's size, so that one play run at several sizes keeps each picture.
std::string ShotPath(std::string path) {
    const Vector2 size = Screen::Size();
    const std::string sizeName = fmt::format("{}x{}", static_cast<int>(size.x), static_cast<int>(size.y));
    for (size_t at = path.find(kSizeMark); at != std::string::npos; at = path.find(kSizeMark, at)) {
        path.replace(at, kSizeMark.size(), sizeName);
    }
    return path;
}

const Step kShot("shot FILE", "saves the frame as a PNG; {size} in FILE becomes the window's size",
                 [](Player&, const Line& line) { Renderer::SaveScreenshot(ShotPath(line.At(0).text)); });

}  // namespace
}  // namespace asteron::play
