/*
 * Plays the guild screens by script against a test server whose records the tests change directly
 * through Edit. Such a change reaches the client only with a later answer, which lets a test set
 * up a screen that lags behind the server. GuildScreen starts as a member of a guild, while
 * GuildFinder and QuickTaps start without one and so get the finder from the same button.
 */
#include "app/game/game_manager.h"
#include "base/log.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "net/sync/ingame_net_manager.h"
#include "server/shared/guilds.h"
#include "social/guild/finder/guild_begin_popup.h"
#include "social/guild/main/guild_main_popup.h"
#include "social/guild/settings/guild_setting_popup.h"
#include "tests/support/steered_game.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

using server::Context;

/// The screen of the smallest sample guild, which the player has just joined.
class GuildScreen : public SteeredGame {
protected:
    GuildScreen() : SteeredGame("late") {
        Play("login");
        // The join has to come before the tap on GuildButton, which would otherwise open the
        // finder instead of GuildMainPopup.
        Edit([](Context& context) { Join(context, AllGuilds(context).back()); });
        Play("tap GuildButton\nwait-for GuildMainPopup");
    }

    // Needs the attendance popup to be open. The index counts from 0 and the script's from 1, so
    // Cell(13) is the script's Cell[14].
    static Ref<Node> Cell(int index) {
        return Node::Root().Find("GuildAttendPopup")->Find("goRoot")->Children()[index];
    }
};

TEST_F(GuildScreen, ARefusedReloadAfterTheBuffLetsTheFightGoOn) {
    // Using the buff makes the client ask for the fight again through start_battle. The buff
    // itself succeeds here and just the reload is refused, so the guild screen stays open and the
    // pause must be lifted.
    refusals["start_battle"] = kMildRefusal;
    Play("tap UseBuff\nwait-gone UseBuff\nwait 2\nexpect GuildMainPopup");
    EXPECT_FALSE(GameManager::instance->isBattlePause);
    // Gold that rises past the remembered amount shows that the fight really goes on, beyond the
    // pause flag being cleared.
    Play("remember gold\nwait-field gold > remembered\nsync");
}

TEST_F(GuildScreen, TheFightStaysPausedBehindARestartAlert) {
    refusals["start_battle"] = "ERROR_SYNC_INVALID_WALLET";
    // The extra second gives a wrongly lifted pause time to show before the flag is read.
    Play("tap UseBuff\nwait-for AlertPopup\nwait 1");
    EXPECT_TRUE(GameManager::instance->isBattlePause);
}

TEST_F(GuildScreen, TheBuffReloadsTheFightEvenWhenTheScreenClosesFirst) {
    // The reference becomes false once its object is destroyed, so the check at the end shows that
    // the scene was replaced and not merely resumed.
    const Ref<GameManager> firstScene = GameManager::instance;
    Play("tap UseBuff");
    // Closes the popup right after the tap, so the reload must not depend on the popup that asked
    // for it.
    PopupContainer::FindPopup<GuildMainPopup>()->Close();
    Play("wait 5");
    EXPECT_FALSE(firstScene);
}

// The fight starts over in its place all the same when the answer tells no new enemies, with those that it has.
class GuildReload : public GuildScreen, public testing::WithParamInterface<std::string> {};

TEST_P(GuildReload, WithoutNewEnemiesTheFightStartsOverWithItsOwn) {
    const Ref<GameManager> firstScene = GameManager::instance;
    // Stage, wave and boss are noted before the reload, because the fight must start over at the
    // same place with the same boss when the answer brings neither.
    const std::string place = PlayerInfo()->playing_stage + "-" + std::to_string(PlayerInfo()->playing_wave);
    const std::string boss = IngameNetManager::bossStruct.id;
    // The parameter changes the shape of the answer and must be in force before the tap. The bare
    // form is switched off again before the sync at the end.
    Play(GetParam() + "\ntap UseBuff\nwait 5\nbare-answer off");
    EXPECT_FALSE(firstScene);
    EXPECT_FALSE(PopupContainer::FindPopup<GuildMainPopup>());
    EXPECT_EQ(PlayerInfo()->playing_stage + "-" + std::to_string(PlayerInfo()->playing_wave), place);
    EXPECT_EQ(IngameNetManager::bossStruct.id, boss);
    Play("remember gold\nwait-field gold > remembered\nsync");
}

INSTANTIATE_TEST_SUITE_P(Answers, GuildReload,
                         testing::Values("answer-without start_battle battle_info", "bare-answer start_battle"));

TEST_F(GuildScreen, AStorageThatOthersHaveEmptiedIsShownEmpty) {
    Edit([](Context& context) { OwnGuild(context).storage.clear(); });
    // The screen still shows the 30 it loaded earlier although the server's storage is already
    // empty. The tap brings the new count, and the button goes with the last buff.
    Play("expect \"창고에 30개\"\ntap UseBuff\nwait-for \"창고에 0개\"\nexpect-not UseBuff\nexpect-not \"noti_\"");
    EXPECT_FALSE(GameManager::instance->isBattlePause);
}

TEST_F(GuildScreen, ALuckyStampThatLevelsTheGuildUpSpinsOnALargerBoard) {
    Play("tap Attend\nexpect Cell[14]\nexpect-not Cell[15]");
    Edit([](Context& context) {
        server::GuildRecord& guild = OwnGuild(context);
        // One point short of what the level row asks for, so the experience from a single stamp
        // raises the level and the board grows from 14 cells to 16.
        guild.exp = context.tables.Get<GuildLevelEffectData>("3")->exp - 1;
        // Replaces the whole day but keeps its date, so fields not named here return to their
        // defaults. The lucky cell 13 is the last one of the small board.
        guild.day = {.date = guild.day.date, .takenCells = {0}, .luckyCell = 13};
    });
    Play("tap Cell[14]\nwait-for Cell[14]/go_Lotto\nwait 1\nkey escape\nwait 1");
    Play("expect Cell[16]\nexpect label_LottoUserName\nexpect-not Cell[14]/go_Done");
    // The cell must still be turning after the board was rebuilt, with its reward at full size and
    // no done mark yet.
    EXPECT_NE(Cell(13)->Find("sprite_BG")->Rotation(), 0);
    EXPECT_EQ(Cell(13)->Find("sprite_LottoReward")->Scale().x, 1);
}

TEST_F(GuildScreen, WhoeverFindsACellTakenMayPickAgain) {
    Edit([](Context& context) {
        server::GuildDay& day = OwnGuild(context).day;
        day = {.date = day.date};
    });
    // Opening the screen again loads the cleared day, so the client sees every cell as free. The
    // next Edit takes cell 4 on the server alone, which is the script's Cell[5].
    Play("key escape\ntap GuildButton\ntap Attend");
    Edit([](Context& context) { OwnGuild(context).day.takenCells = {4}; });
    // The refused tap marks the cell as done without a reward, and the next cell must still accept
    // a tap and pay out.
    Play("tap Cell[5]\nwait-for Cell[5]/go_Done\nexpect-not SideRewardPopup\ntap Cell[6]\nwait-for SideRewardPopup");
}

TEST_F(GuildScreen, TheRankingListsAHundredAndShowsTheOwnGuildBelowThem) {
    Edit([](Context& context) {
        std::vector<server::GuildRecord>& guilds = AllGuilds(context);
        // A copy and not a reference, since emplace_back may move the vector's elements and leave
        // a reference to the first one dangling.
        const server::GuildRecord model = guilds.front();
        for (int index = 0; guilds.size() < 150; ++index) {
            server::GuildRecord& added = guilds.emplace_back(model);
            added.id = "added-" + std::to_string(index);
            added.name = "새길드" + std::to_string(index);
            // Spreads the experience so that the added guilds do not tie with one another: the
            // higher the index, the better the rank.
            added.exp += index;
        }
    });
    std::vector<std::string> guildLines;
    // Declared after guildLines and so destroyed before it, which matters because the listener
    // writes into that vector by reference.
    const Subscription ear = Log::Listen([&](Log::Level, std::string_view line) {
        if (line.starts_with("<color=#ffc0cb>[Guild]</color> ")) {
            guildLines.emplace_back(line);
        }
    });
    Play("tap Ranking\nwait-for GuildRankingPopup\nwait 1\nexpect \"150위\"");
    // Request and answer share a single tagged line, so the action, a guild's name and the own
    // rank are all looked for in the same one.
    ASSERT_EQ(guildLines.size(), 1u);
    for (const char* part : {"Action=get_guild_ranking", "\"name\":\"새길드143\"", "\"rank\":150"}) {
        EXPECT_NE(guildLines[0].find(part), std::string::npos) << part;
    }
    int listed = 0;
    for (const Ref<Node>& row : Node::Root().Find("GuildRankingPopup/ScrollList/Content")->Children()) {
        // Counts active rows only. The own guild at rank 150 is visible on the screen but outside
        // this list, so the total stays at 100.
        listed += row->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(listed, 100);
}

TEST_F(GuildScreen, TheFormOpensWithoutAnyEmblem) {
    for (const auto& emblem : AllRows<GuildEmblemData>()) {
        // With the emblem table empty the form has nothing to choose from, and opening it must
        // still not throw.
        ClientStore().Remove<GuildEmblemData>(emblem->id);
    }
    EXPECT_NO_THROW(GuildSettingPopup::Open(GuildSettingPopup::UIType::Create, std::nullopt));
}

// Walks the tree depth first, which yields the rows in the order of their nodes. A hidden node is
// skipped with all that lies below it, and a found row is not searched further.
void CollectShownRows(const Ref<Node>& node, std::vector<Ref<Node>>& shown) {
    for (const Ref<Node>& child : node->Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (child->Name() == "GuildRow") {
            shown.push_back(child);
        } else {
            CollectShownRows(child, shown);
        }
    }
}

/// The finder's rows, in list order.
std::vector<Ref<Node>> ShownRows() {
    std::vector<Ref<Node>> shown;
    CollectShownRows(Node::Root().Find("GuildBeginPopup"), shown);
    return shown;
}

/// The finder of a player without a guild, in a world of more guilds than it lists.
class GuildFinder : public SteeredGame {
protected:
    // More than the 30 rows the finder shows, so the limit is reached whatever the number of
    // sample guilds.
    static constexpr int kAddedGuilds = 40;

    GuildFinder() : SteeredGame("late") {
        Play("login");
        Edit([](Context& context) {
            std::vector<server::GuildRecord>& guilds = AllGuilds(context);
            const server::GuildRecord model = guilds.front();
            for (int index = 0; index < kAddedGuilds; ++index) {
                server::GuildRecord& added = guilds.emplace_back(model);
                added.id = "added-" + std::to_string(index);
                added.name = "새길드" + std::to_string(index);
                // Makes these guilds ask for an application instead of letting the player join at
                // once, and clearing the list removes those copied from the model.
                added.isFreeToJoin = false;
                added.applications.clear();
            }
        });
        Play("tap GuildButton\nwait-for GuildRow\nwait 1");
    }

    /// Whether the row shows the marker of an application that waits for the guild's answer.
    static bool IsWaiting(const Ref<Node>& row) {
        // Searches active parts at any depth. A marker that exists in the row but is hidden must
        // not count, so its whole branch is passed over.
        for (const Ref<Node>& part : row->Children()) {
            if (!part->IsActiveSelf()) {
                continue;
            }
            const Ref<Text> label = part->GetComponent<Text>();
            if ((label && label->GetText() == ToText("text_admission_wait")) || IsWaiting(part)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GuildFinder, ListsThirtyGuildsWithThePendingApplicationFirstAndOnce) {
    EXPECT_EQ(ShownRows().size(), 30u);
    Play("tap \"신청\"\nwait-for \"승인 대기\"");
    const std::vector<Ref<Node>> rows = ShownRows();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_TRUE(IsWaiting(rows.front()));
    // The guild moves to the top and leaves its former place: were it listed in both, the count
    // would be 2.
    EXPECT_EQ(std::ranges::count_if(rows, IsWaiting), 1);
}

/// The finder of a player without a guild, over the sample guilds.
class QuickTaps : public PlayedGame {
protected:
    QuickTaps() : PlayedGame("late") { Play("login\ntap GuildButton\nwait-for GuildRow\nwait 1"); }

    /// A tap at its middle, and a second there as soon as the finder has left the stack, while it still slides out.
    void TapTwice(const Ref<Node>& target) {
        // Taken before the first tap, because the target moves once the finder starts to slide.
        const Vector2 point = target->WorldRect().Center();
        player.Tap(point);
        // Waits at most 2 seconds for the popup to leave the stack. Its node must still exist
        // after that, or the second tap would no longer fall within the slide. A failed ASSERT
        // leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(player.RunUntil([] { return !PopupContainer::FindPopup<GuildBeginPopup>(); }, 2));
        ASSERT_TRUE(Node::Root().Find("GuildBeginPopup"));
        player.Tap(point);
        Play("wait 1");
    }
};

// While the finder slides out, a second quick tap where the first went reaches nothing: neither the stage card that
// lies beneath the finder's close button, nor another join.
TEST_F(QuickTaps, ASecondTapWhileTheFinderSlidesOutReachesNothing) {
    const Ref<Node> close = Node::Root().Find("GuildBeginPopup")->Find("TitleBar/Close");
    // Without the stage card under the close button, the second tap would have nothing to hit and
    // the test would prove nothing.
    ASSERT_TRUE(Node::Root().Find("Hud/StageCard")->WorldRect().Contains(close->WorldRect().Center()));
    TapTwice(close);
    EXPECT_FALSE(PopupContainer::GetActivatedPopup());

    Play("tap GuildButton\nwait-for GuildRow\nwait 1");
    const Rect list = Node::Root().Find("GuildBeginPopup/ScrollList")->WorldRect();
    const std::vector<Ref<Node>> rows = ShownRows();
    // A row can be active yet scrolled out of view, where a tap would miss it, so the button's
    // centre must lie inside the list. The label picks a guild that can be joined at once.
    const auto freeRow = std::ranges::find_if(rows, [&list](const Ref<Node>& row) {
        const Ref<Node> button = row->Find("SmallButton");
        return list.Contains(button->WorldRect().Center()) &&
               button->Find("Label")->GetComponent<Text>()->GetText() == ToText("text_join");
    });
    ASSERT_NE(freeRow, rows.end());
    TapTwice((*freeRow)->Find("SmallButton"));
    Play("wait-for GuildMainPopup");
    // The toast must still tell of the successful join, and no later notice may have taken its
    // place.
    EXPECT_EQ(Node::Root().Find("Toast/simpleNotiText")->GetComponent<Text>()->GetText(),
              ToText("text_success_join_guild"));
}

}  // namespace
}  // namespace asteron
