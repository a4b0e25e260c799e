#include <algorithm>

#include "core/schema/rows/account.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/story_pvp.h"
#include "core/store/rows.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_manager.h"
#include "tests/support/played_game.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

/// The main battle, the story and the collect event go on to their next enemy from the kill. A cut of the whole that
/// killed at the spawn would run that before the spawn has finished: the dead enemy would stay on the field, and the
/// next one would be asked for before the count was raised. There every enemy keeps 1 health and falls to its first
/// hit.
class WholeCuts : public PlayedGame {
protected:
    WholeCuts() : PlayedGame("mid") {}

    static void GiveWholeCuts() {
        for (const char* status : {"normal_enemy_hp_dec", "boss_enemy_hp_dec"}) {
            PutRow(RelicData{.id = status, .attribute = "all", .status = status, .status_val = 100});
            PutRow(PlayerRelicData{.id = status, .relic_id = status, .level = 1});
        }
        if (EnemyManager::instance) {
            EnemyManager::instance->RefreshEnemyRelic();
        }
    }

    static int StandingEnemies() {
        const auto units = ObjectPoolContainer::Instance()->node->GetComponentsInChildren<EnemyInfo>();
        return static_cast<int>(std::ranges::count_if(units, [](const auto& unit) { return unit->node->IsActive(); }));
    }

    /// The most enemies that stood at once while the fight ran on.
    int MostStandingOver(float seconds) {
        int most = 0;
        for (float waited = 0; waited < seconds; waited += kLookEvery) {
            Play("wait 0.25");
            most = std::max(most, StandingEnemies());
        }
        return most;
    }

    static constexpr float kLookEvery = 0.25f;
};

TEST_F(WholeCuts, TheStageFightsOneEnemyAtATimeAndItsBossFallsToItsFirstHit) {
    Play("login");
    GiveWholeCuts();
    Play("remember playing_wave");
    EXPECT_LE(MostStandingOver(20), 1);
    Play("tap BossButton\nwait-field playing_wave > remembered 20");
    EXPECT_LE(MostStandingOver(5), 1);
}

TEST_F(WholeCuts, AStoryFightIsWonEnemyByEnemy) {
    Play("login\nguide Story\nkey escape");
    GiveWholeCuts();
    const auto toon = GetRow<StoryToonData>("200001");
    toon->toon_flow_json = R"({"page_groups":[]})";
    toon->ingame_flow_json = R"({"battle_start_charactor_controllers":["RiZuru"],"battle_enemies":[)"
                             R"({"id":"68010","type":"Enemy","level":1},{"id":"68010","type":"Enemy","level":1}],)"
                             R"("story_flows":[{"event_type":"BattleStart"}]})";
    Play("tap StoryButton\ntap Start");
    EXPECT_LE(MostStandingOver(5), 1);
    Play("wait-for SideRewardPopup 20\nexpect-field playable_story == 200002");
}

TEST_F(WholeCuts, AnEventDungeonIsClearedEnemyByEnemy) {
    // An unclaimed attendance would greet the return from the fight.
    Play(
        "login\ntap MenuButton\ntap AttendanceButton\ntap Day1\nwait-for Day1/checkObj\nkey escape\ntap "
        "MenuWindow/Close");
    GiveWholeCuts();
    Play("tap CollectEventButton\nwait-for \"50개 소모\"\ntap Start\nwait-for \"1단계 이벤트 던전\"");
    EXPECT_LE(MostStandingOver(3), 1);
    Play("wait-for TweenSideRewardPopup 30\nwait 2");
}

}  // namespace
}  // namespace asteron
