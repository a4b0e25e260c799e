// What covers what on the fight's screen.
#include "battle/presentation/skill_ready_manager.h"
#include "battle/team/hero_team.h"
#include "engine/canvas/screen_map.h"
#include "tests/support/played_game.h"

namespace asteron {
namespace {

using ScreenLayers = PlayedGame;

// The cut-in shows over the HUD's controls but belongs to the fight: the menu's shade dims it with the rest.
TEST_F(ScreenLayers, TheMenuShadeCoversASkillCutInThatShowsOverTheControls) {
    Play("login\ntap MenuButton\nwait 0.5");
    SkillReadyManager::instance->Show(HeroTeam::CurrentUnits().front());
    Play("wait 0.2\nexpect \"SKILL!\"");
    const ScreenMap map;
    const auto drawnAt = [&entries = map.Entries()](std::string_view name) {
        const auto found =
            std::ranges::find(entries, name, [](const ScreenMap::Entry& entry) { return entry.node->Name(); });
        EXPECT_NE(found, entries.end()) << name;
        return found - entries.begin();
    };
    EXPECT_LT(drawnAt("ChatLine"), drawnAt("CutIn"));
    EXPECT_LT(drawnAt("CutIn"), drawnAt("MenuShade"));
}

}  // namespace
}  // namespace asteron
