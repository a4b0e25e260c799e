// The slowest frame, the server's work aside, while a finger holds a stat's button down and the stat rises fifty times
// a second: every step redraws the upgrade page with sixty-digit numbers. A frame at 60 a second has 16.7 ms.
#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "bench/support/bench.h"
#include "bench/support/fight.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/canvas/input.h"
#include "engine/graphics/renderer.h"
#include "heroes/upgrade/upgrade_popup.h"
#include "tools/play/backend.h"
#include "tools/play/step.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// A level's worth of stat levels is raised within four seconds of holding.
constexpr int kHolds = 3;
constexpr int kFramesHeld = 240;

/// These put the page's and the fight's pictures into the atlas, as the other frame figures do.
constexpr int kWarmUpFrames = 600;

void Play(play::Player& player, std::string_view line) {
    play::Step::Run(player, play::Line::Parse(line));
}

void Run() {
    Bench::Fight fight;
    play::Player& player = fight.player;
    Play(player, "tap HeroUpgradeButton");
    const Ref<Node> raise = PopupContainer::FindPopup<UpgradePopup>()->node->Find("Attack/Raise");
    const Row<PlayerCharacterData> hero = AllRows<PlayerCharacterData>().front();

    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        player.RunFrame();
        Renderer::Draw();
    }
    double slowest = 0;
    double total = 0;
    int frames = 0;
    for (int hold = 0; hold < kHolds; ++hold) {
        Play(player, "tap LevelUp");  // the stat starts the new level empty
        const int stepsBefore = hero->attack_level;
        Input::QueuePointerDown(Input::PointToPixel(raise->WorldRect().Center()));
        for (int frame = 0; frame < kFramesHeld; ++frame) {
            const double serverBefore = player.GetBackend().ServerSeconds();
            const auto start = std::chrono::steady_clock::now();
            player.RunFrame();
            Renderer::Draw();
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            const double seconds = taken.count() - (player.GetBackend().ServerSeconds() - serverBefore);
            slowest = std::max(slowest, seconds);
            total += seconds;
            ++frames;
        }
        Input::QueuePointerUp(Input::PointToPixel(raise->WorldRect().Center()));
        player.RunFrame();
        if (hero->attack_level == stepsBefore) {
            throw std::runtime_error("the hold raised nothing");
        }
    }
    Bench::Report("hold_frame", slowest * 1000, "ms");
    Bench::Report("hold_frame_mean", total / frames * 1000, "ms");
}

const Bench::Registration kRegistration("hold_frame", Run);

}  // namespace
}  // namespace asteron
