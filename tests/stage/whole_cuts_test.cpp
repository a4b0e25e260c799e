#include <algorithm>
#include <memory>

#include "app/game/game_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/story_pvp.h"
#include "core/store/rows.h"
#include "engine/routine.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_manager.h"
#include "story_pvp/story/story_manager.h"
#include "tests/support/played_game.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

/// Relics that cut the whole of an enemy's health kill it as it comes, in every fight: the kill is counted and paid for
/// as any other, the enemy falls without ever standing as the target, and the fight goes on to what comes next.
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

    /// What the field held, frame by frame, from the start of the watch.
    struct Field {
        int framesWithTarget = 0;
        int mostUnits = 0;
    };

    static int UnitsOnField() {
        const auto units = ObjectPoolContainer::Instance()->node->GetComponentsInChildren<EnemyInfo>();
        return static_cast<int>(std::ranges::count_if(units, [](const auto& unit) { return unit->node->IsActive(); }));
    }

    static Routine CoWatch(std::shared_ptr<Field> field) {
        while (true) {
            co_await NextFrame();
            field->framesWithTarget += EnemyManager::instance->targetEnemyInfo ? 1 : 0;
            field->mostUnits = std::max(field->mostUnits, UnitsOnField());
        }
    }

    /// Watches the fight of the scene's enemy side for as long as that side lives.
    static std::shared_ptr<Field> Watch() {
        auto field = std::make_shared<Field>();
        EnemyManager::instance->StartRoutine(CoWatch(field));
        return field;
    }

    /// Each enemy fell as it came: none was ever the target, and none stood beside the next.
    static void ExpectNoneStood(const Field& field) {
        EXPECT_EQ(field.framesWithTarget, 0);
        EXPECT_LE(field.mostUnits, 1);
    }

    /// An unclaimed attendance would greet the return from a fight of another scene.
    void LoginAndClaimTheAttendance() {
        Play(
            "login\ntap MenuButton\ntap AttendanceButton\ntap Day1\nwait-for Day1/checkObj\nkey escape\n"
            "tap MenuWindow/Close");
    }
};

// The boss button, pressed between enemies, waits for the next one to enter; one that dies as it comes must still
// bring the boss.
TEST_F(WholeCuts, TheStagePaysEachKillAtTheSpawnAndTheCalledBossClearsItAsItComes) {
    Play("login");
    GiveWholeCuts();
    Play("wait 3\nremember gold");
    const auto field = Watch();
    Play("wait 10\nexpect-field gold > remembered\nremember playing_wave");
    ExpectNoneStood(*field);
    Play("tap BossButton\nwait-field playing_wave > remembered 20");
}

// A paused stage, as under a video or a refused exchange, pays for no kill, though every enemy would die as it comes.
TEST_F(WholeCuts, APausedStageKillsNothingUntilItGoesOn) {
    Play("login");
    GiveWholeCuts();
    int deaths = 0;
    const Subscription counted = EnemyManager::instance->sleepModeAction.Subscribe([&deaths](int) { ++deaths; });
    Play("wait 2");
    ASSERT_GT(deaths, 0);
    GameManager::instance->PauseBattle();
    deaths = 0;
    Play("wait 3");
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(EnemyManager::instance->targetEnemyInfo);
    GameManager::instance->ResumeBattle();
    Play("wait 2");
    EXPECT_GT(deaths, 0);
}

TEST_F(WholeCuts, AStoryFightIsWonEnemyByEnemyAsTheyCome) {
    Play("login\nguide Story\nkey escape");
    GiveWholeCuts();
    const auto toon = GetRow<StoryToonData>("200001");
    toon->toon_flow_json = R"({"page_groups":[]})";
    toon->ingame_flow_json = R"({"battle_start_charactor_controllers":["RiZuru"],"battle_enemies":[)"
                             R"({"id":"68010","type":"Enemy","level":1},{"id":"68010","type":"Enemy","level":1}],)"
                             R"("story_flows":[{"event_type":"BattleStart"}]})";
    Play("tap StoryButton\ntap Start");
    for (int frame = 0; frame < 100 && !StoryManager::instance; ++frame) {
        Play("wait 0.05");
    }
    ASSERT_TRUE(StoryManager::instance);
    const auto field = Watch();
    Play("wait-for SideRewardPopup 20\nexpect-field playable_story == 200002");
    ExpectNoneStood(*field);
    EXPECT_EQ(EnemyManager::instance->storyEnemyInfoList.size(), 2u);
}

TEST_F(WholeCuts, AnEventDungeonIsClearedEnemyByEnemyAsTheyCome) {
    LoginAndClaimTheAttendance();
    GiveWholeCuts();
    Play("tap CollectEventButton\nwait-for \"50개 소모\"\ntap Start\nwait-for \"1단계 이벤트 던전\"");
    const auto field = Watch();
    Play("wait-for TweenSideRewardPopup 30\nwait 2");
    ExpectNoneStood(*field);
    EXPECT_EQ(UnitsOnField(), 0);
}

// The guide holds the first story fight: no enemy falls while it is read, not even one that dies as it comes, and the
// fight goes on once it is closed.
TEST_F(WholeCuts, TheStoryGuideHoldsAFightOfEnemiesThatDieAsTheyCome) {
    LoginAndClaimTheAttendance();
    GiveWholeCuts();
    Play(R"play(tap StoryButton
tap Start
wait-for "천 년 동안"
tap NextCut
tap ShowAll
tap NextCut
wait-for "아스테론의 심장"
tap Skip
wait-for StoryGuideUI
wait 3
expect "(0/3)"
expect-not IngameCut1
tap StoryGuideUI/Next
wait-for "(3/3)" 10)play");
}

}  // namespace
}  // namespace asteron
