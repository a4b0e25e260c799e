/*
 * Plays story episodes, in which a comic and a battle script take turns: a "Pause" page gives way
 * to the script, and "ToonContinue" gives the word back to the comic. Most tests log in through
 * the fixture, overwrite the flows of episode 1 in the client's store with `Start`, and then tap
 * through what appears. The last one leaves the content as it is and wins the episodes one after
 * another.
 */
#include "core/schema/records/story.h"

#include "base/format.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/story_pvp.h"
#include "core/store/net_data_util.h"
#include "engine/sprite.h"
#include "server/context.h"
#include "server/local_server.h"
#include "story_pvp/story/episodes.h"
#include "tests/support/log_capture.h"
#include "tests/support/played_game.h"
#include "tools/play/backend.h"

namespace asteron {
namespace {

// One enemy keeps the battle from being cleared the moment it starts.
constexpr std::string_view kOneEnemy = R"([{"id":"68010","type":"Enemy","level":1}])";

class Story : public PlayedGame {
protected:
    Story() : PlayedGame("mid") { Play("login\nguide Story\nkey escape"); }

    /// Starts episode 1 with another comic and script.
    void Start(std::string_view pages, std::string_view enemies, std::string_view flows) {
        // The row is changed in place in the client's store, so this must come before the taps
        // that open the episode.
        const auto toon = GetRow<StoryToonData>("200001");
        toon->toon_flow_json = fmt::format(R"({{"page_groups":{}}})", pages);
        toon->ingame_flow_json =
            fmt::format(R"({{"battle_start_charactor_controllers":["RiZuru"],"battle_enemies":{},"story_flows":{}}})",
                        enemies, flows);
        Play("tap StoryButton\ntap Start");
    }
};

TEST_F(Story, AnEpisodeWithoutEnemiesIsClearedAndCannotTimeOut) {
    Play("setting story_battle_time 1");
    Start("[]", "[]", R"([{"event_type":"BattleStart"}])");
    // The wait of 4 outlasts the battle time of 1, so a clock still running after the win would
    // bring up the game over popup. Winning 200001 opens 200002.
    Play("wait-for SideRewardPopup\nwait 4\nexpect-not GameOverPopup\nexpect-field playable_story == 200002");
}

TEST_F(Story, AScriptGoesOnPastASecondStartAndAComicThatHasEnded) {
    // Must exist before the episode starts, since it collects only what is logged while it lives.
    const LogCapture log;
    Start("[]", kOneEnemy,
          R"([{"event_type":"BattleStart"},{"event_type":"BattlePause"},{"event_type":"BattleStart"},)"
          R"({"event_type":"ToonContinue"},{"event_type":"BattleContinue"}])");
    Play("wait-for SideRewardPopup 20");
    EXPECT_EQ(log.Count("a second BattleStart"), 1);
}

TEST_F(Story, TheComicSurvivesTwoHandOversInARowAndAMissingPicture) {
    // Each "ToonContinue" gets past one "Pause" page, so both are needed to reach the page with
    // the cuts. No picture is called "lost", and the text after it must still come.
    Start(R"([{"page_type":"Pause"},{"page_type":"Pause"},{"cut_groups":[)"
          R"({"cut_type":"Image","image_name":"lost","cut_index_plus":3},)"
          R"({"order":2,"cut_type":"Text","text_id":"늦은 말","font_size":30,"pop_type":"Fade"}]}])",
          "[]", R"([{"event_type":"ToonContinue"},{"event_type":"ToonContinue"}])");
    Play(R"(wait-for ToonCut2
expect-not ToonCut1
tap NextCut
expect-not "늦은 말"
tap NextCut
wait-for ToonCut1/"늦은 말"
tap NextCut
wait-for SideRewardPopup)");
}

// A comic that has ended leaves the next cut to the player's tap, as long as the clicker is there to take it.
TEST_F(Story, CutsComeTapByTapPastAComicThatHasEnded) {
    Start("[]", "[]",
          R"([{"event_type":"Cut","image_name":"ep1_threat"},{"event_type":"ToonContinue"},)"
          R"({"event_type":"Cut","image_name":"ep1_reply"}])");
    // The first tap only puts the first cut away; the ended comic must not bring on the second by
    // itself. The next tap shows it, and one more ends the episode.
    Play(R"(wait-for IngameCut1
tap Clicker
wait 1
expect-not IngameCut2
tap Clicker
wait-for IngameCut2
wait 1
expect-not SideRewardPopup
tap Clicker
wait-for SideRewardPopup)");
}

TEST_F(Story, EveryEpisodeHasItsPicturesAndCanBeWon) {
    player.GetBackend().Server().Edit(PlayerInfo()->pid,
                                      [](auto& account) { account.Info().playable_stage = "100070"; });
    // The client loaded its own copy at login, so the edit on the server alone would not reach it.
    PlayerInfo()->playable_stage = "100070";
    // An unclaimed attendance would greet the player at every return.
    Play("tap MenuButton\ntap AttendanceButton\ntap Day1\nwait-for Day1/checkObj\nkey escape\ntap MenuWindow/Close");
    Play("tap StoryButton");
    for (const auto& toon : AllRows<StoryToonData>()) {
        SCOPED_TRACE(toon->id);
        const int number = Episodes::NumberOf(toon->id);
        for (const S::PageStruct& page : Episodes::ReadToon(toon->id).page_groups) {
            for (const S::CutStruct& cut : page.cut_groups) {
                // A picture may lie in the common folder or in the one of its episode; cuts of
                // other types need none.
                EXPECT_TRUE(cut.cut_type != "Image" || Sprite::TryFind("Toon/Common/" + cut.image_name) ||
                            Sprite::TryFind(Format("Toon/{0}/{1}", number, cut.image_name)))
                    << cut.image_name;
            }
        }
        Play("tap Start\nwait-for ToonCut1\ntap ShowAll\ntap Skip\nwait-for IngameCut1 60");
        for (const S::StoryFlowStruct& flow : Episodes::ReadScript(toon->id).story_flows) {
            // These events wait for the player, so the script gets one tap for each of them and
            // none for the others.
            if (flow.event_type == "Cut" || flow.event_type == "AddCharacter") {
                Play("wait 1\ntap Clicker");
            }
        }
        // Counted before the reward, because only an episode that gives a hero opens the extra
        // popup that has to be closed.
        const size_t heroes = AllRows<PlayerCharacterData>().size();
        Play("wait-for ToonCut1 60\ntap Skip\nwait-for SideRewardPopup\ntap \"확인\"\nwait-for StorySelectPopup");
        if (AllRows<PlayerCharacterData>().size() > heroes) {
            Play("tap GetHeroPopup/Close");
        }
        // Each win must open exactly the next episode, on which the next round's "tap Start"
        // relies.
        EXPECT_EQ(Episodes::Playable(), number + 1);
    }
    EXPECT_TRUE(NetDataUtil::GetPlayerCharacterDataByController("Danyang"));
    Play("expect \"에피소드6\"\nexpect \"재도전 보상 :\"");
}

}  // namespace
}  // namespace asteron
