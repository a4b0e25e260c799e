/*
 * Plays the costume and bingo tabs through scripted taps against a local server, then checks the
 * screen and the client's rows. State is prepared on the server with OnServer, mostly before the
 * tab opens, so that the screen loads it. Where an edit comes after the opening, the client still
 * shows the old state and its next request is refused. Balances such as skein and dice reveal
 * whether a tap was really charged or paid.
 */
#include "core/schema/rows/costumes.h"

#include "battle/team/character_manager.h"
#include "battle/units/base_character_info.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "items/costumes/costume_growth_reel.h"
#include "items/model/equip_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "server/local_server.h"
#include "server/shared/goals.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "tools/play/backend.h"

namespace asteron {
namespace {

class CostumeScreens : public PlayedGame {
protected:
    CostumeScreens() : PlayedGame("late") { Play("login"); }

    // Changes the server's data for the logged-in player only; the client's own rows stay as they
    // are until an answer updates them.
    void OnServer(const std::function<void(server::Context&)>& edit) {
        player.GetBackend().Server().Edit(PlayerInfo()->pid, edit);
    }

    static Row<PlayerCostumeData> FirstCostume(server::Context& context) {
        return context.rows.FindBy(&PlayerCostumeData::costume_id, "RiZuru_1");
    }

    void OpenTab(const std::string& tab) {
        OnServer([](server::Context& context) { context.State<bool>("bingo_tuto") = true; });
        Play("tap InventoryButton\nwait-for EquipPopup\ntap " + tab + "Toggle");
    }

    /// The top row is a bingo of sevens, which no roll can bring back.
    void OpenRunningBoard() {
        OnServer([](server::Context& context) {
            // Assigning a whole new board clears every cell not named here. The counters set below
            // are the rolls left in each line: from 3, one roll leaves "2/3".
            auto& board = context.State<PlayerBingoInfo>("bingo") = {FirstCostume(context)->id, 0, 7, 7, 7};
            board.row_0 = board.row_1 = board.col_0 = 3;
        });
        OpenTab("CostumeBadge");
    }
};

TEST_F(CostumeScreens, TheFightingHeroWearsTheChosenCostume) {
    OpenTab("Costume");
    // Without this the final check would also pass for a costume that was worn from the start.
    ASSERT_NE(CharacterManager::instance->mainCharacterInfo->costumeId, "RiZuru_1");
    Play("tap RiZuru_1/Wear\nwait 1");
    EXPECT_EQ(CharacterManager::instance->mainCharacterInfo->costumeId, "RiZuru_1");
}

TEST_F(CostumeScreens, ARefusedOptionReleasesTheReel) {
    OnServer([](server::Context& context) { FirstCostume(context)->level = 100; });
    OpenTab("Costume");
    // Set after the tab is open, so the client still offers a roll that the server now refuses.
    // The skein stays at 1000.
    OnServer([](server::Context& context) { FirstCostume(context)->growth_id = "5"; });
    Play("tap RiZuru_1/Reroll\nwait 1\nexpect-field skein == 1000");
    OnServer([](server::Context& context) { FirstCostume(context)->growth_id = ""; });
    // The same button works again only if the refusal released the reel; this roll is charged,
    // 1000 - 100 = 900.
    Play("tap RiZuru_1/Reroll\nwait 1\nexpect-field skein == 900");
}

TEST_F(CostumeScreens, AnOptionAnswerWithoutItsPayloadLeavesTheReelSpinningUntilItIsTapped) {
    OnServer([](server::Context& context) { FirstCostume(context)->level = 100; });
    OpenTab("Costume");
    {
        // The inner scope limits the empty answer to this one roll.
        const ReplacedAction empty("change_costume_option", [](auto&, auto&) { return Json(); });
        Play("tap RiZuru_1/Reroll\nwait 1");
    }
    const Ref<CostumeGrowthReel> reel = Node::Root().Find("RiZuru_1")->GetComponentInChildren<CostumeGrowthReel>();
    EXPECT_TRUE(reel->IsPlayingDirection());

    // The player can still stop it with a tap; a tap on the reel at rest changes nothing.
    Play("tap RiZuru_1/Reel\nwait 1");
    EXPECT_FALSE(reel->IsPlayingDirection());
    Play("tap RiZuru_1/Reel\nwait 1");
    // A tap on the resting reel must not start it or hide its panels.
    EXPECT_TRUE(reel->node->Find("Panels")->IsActiveSelf());
}

TEST_F(CostumeScreens, TheTopOptionSparklesAndIsNotRolledAgain) {
    OnServer([](server::Context& context) { FirstCostume(context)->level = 100; });
    for (const auto& option : player.GetBackend().Server().Tables().All<CostumeGrowthProbData>()) {
        // Only options with the value 5 can be drawn, so the result of the roll is certain.
        option->prob = option->stat_value == 5 ? 100 : 0;
    }
    OpenTab("Costume");
    Play(R"(expect-not RiZuru_1/Sparkle
tap RiZuru_1/Reroll
wait-for RiZuru_1/Sparkle
wait 1
expect RiZuru_1/"초강타 대미지 +5%"
tap RiZuru_1/Reroll
wait 1
expect-field skein == 900)");
    // The second tap brings this message and no charge, which is why the skein stops at 900 after
    // two taps.
    Play("expect \"" + ToText("text_max_costume_growth_value") + "\"");
}

TEST_F(CostumeScreens, AHiddenCostumeShowsOnlyToItsOwner) {
    GetRow<Costume>("RiZuru_2")->hide = GetRow<Costume>("RiZuru_4")->hide = 1;
    OpenTab("Costume");
    // Of the two hidden costumes only the owned one is listed. Scrolling on to the fifth makes
    // sure that the place of the fourth has been passed.
    Play("expect RiZuru_2\nscroll-to RiZuru_5\nexpect-not RiZuru_4");
    // Its card goes back to the pool hidden, and must show again for the next hero.
    Play("tap DuderUzadu\nscroll-to DuderUzadu_5\nexpect DuderUzadu_4\nscroll-to DuderUzadu_2");
}

TEST_F(CostumeScreens, ARateOfNoKillsForASkeinOffersNone) {
    // The setting is the number of kills for one skein, so at zero the exchange must offer none
    // and not divide by it.
    Play("setting kill_count_for_skein 0");
    OpenTab("Costume");
    Play("expect \"실타래 0개 교환 가능\"\ntap Exchange\nexpect \"이인종 처치를 더 해주세요..!!\"");
}

TEST_F(CostumeScreens, TheBoardDoesNothingWithoutACostumeOrItsDailyMission) {
    // The server has to answer with an empty list as well, or opening the tab could bring back the
    // costumes removed below.
    const ReplacedAction noCostumes("get_player_costume_info", [](auto&, auto&) { return Json::Array(); });
    for (const auto& costume : AllRows<PlayerCostumeData>()) {
        ClientStore().Remove<PlayerCostumeData>(costume->id);
    }
    OpenTab("CostumeBadge");
    ClientStore().Remove<AchievementData>(AchievementManager::kBadgeBingoMissionId);
    // Neither tap may have an effect: no board is started, so no Retire button appears, and the
    // dice count stays as remembered.
    Play("expect-not Slot0\nremember dice\ntap Start\ntap DailyReward\nwait 1");
    Play("expect-not Retire\nexpect-field dice == remembered");
}

TEST_F(CostumeScreens, ALockedBingoOutlastsARollAcrossIt) {
    OpenRunningBoard();
    Play(R"(expect-not Row1/Lock
tap Row0/Lock
tap Row0/Roll
expect "잠긴 줄은 굴릴 수 없습니다."
tap Column0/Roll
wait-for Column0/"2/3"
expect Row0/"잠김")");
    // Column 0 crosses the locked row. The cell in that row keeps its 7, while the cell below goes
    // from 0 to a rolled value.
    EXPECT_EQ(EquipManager::Instance().playerBingoInfo->dice_0_0, 7);
    EXPECT_GT(EquipManager::Instance().playerBingoInfo->dice_1_0, 0);
}

TEST_F(CostumeScreens, NeitherARefusalNorLeavingTheTabKeepsTheDiceRolling) {
    OpenRunningBoard();
    // The client still believes that row 0 has rolls left, so its request goes out and is refused.
    OnServer([](server::Context& context) { context.State<PlayerBingoInfo>("bingo").row_0 = 0; });
    // The second roll is left after 0.15 s by switching tabs. The column roll that follows works
    // only if neither event left the dice marked as rolling, and Row1 at "2/3" shows that its roll
    // still counted.
    Play(R"(tap Row0/Roll
wait 1
tap Row1/Roll
wait 0.15
tap RelicToggle
tap CostumeBadgeToggle
tap Column0/Roll
wait-for Column0/"2/3"
expect Row1/"2/3")");
}

TEST_F(CostumeScreens, TheDailyDicePayOnceTheKillsAreMade) {
    OpenTab("CostumeBadge");
    const int dice = PlayerInfo()->dice;
    Play("tap DailyReward\nexpect \"오늘의 처치 수가 아직 부족합니다.\"");
    // The kills are added on the server here and on the client below, since this edit does not
    // reach the client's own counter.
    OnServer([](server::Context& context) { AddGoal(context, E::GoalType::KILL_ENEMY, "COUNT", 500); });
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::KILL_ENEMY, "COUNT", 500);
    Play("wait-for \"500/500\"\ntap DailyReward\nwait-for \"오늘 수령 완료\"\ntap DailyReward\nwait 1");
    // Exactly ten more: neither the tap before the goal was met nor the one after the payout adds
    // anything.
    EXPECT_EQ(PlayerInfo()->dice, dice + 10);
}

}  // namespace
}  // namespace asteron
