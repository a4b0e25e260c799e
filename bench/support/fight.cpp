/*
 * Logs the sample account in, refuses to go on unless five heroes are on the field, and plays 20
 * game seconds, so that a benchmark starts measuring in a fight already under way.
 */
#include "bench/support/fight.h"

#include <stdexcept>

#include "base/paths.h"
#include "battle/automation/auto_setting.h"
#include "battle/team/hero_team.h"
#include "engine/engine.h"
#include "tools/play/step.h"

namespace asteron::Bench {
namespace {

constexpr size_t kHeroes = 5;
constexpr float kWarmUpSeconds = 20;

}  // namespace

Fight::Fight() : player({.account = "late", .dataDir = Paths::Data()}) {
    kSkillAuto.Set(true);
    kFeverAuto.Set(true);
    play::Step::Run(player, play::Line::Parse("login"));
    if (HeroTeam::CurrentUnits().size() != kHeroes) {
        throw std::runtime_error("the sample account does not field five heroes");
    }
    player.RunSeconds(kWarmUpSeconds);
}

Fight::~Fight() {
    // Runs before `player` is destroyed, as a destructor's body precedes its members.
    Engine::Shutdown();
}

}  // namespace asteron::Bench
