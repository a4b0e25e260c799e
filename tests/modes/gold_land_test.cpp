/*
 * Plays the gold land from its lobby to the end of a run, in a logged-in game with a local server.
 * The lobby picks a level, a team and a ticket, saves the team, and only then leaves the main
 * fight for the mode's scene. Many tests watch that handover: the main fight is paused while a
 * start is under way and must run again whenever the start fails or the run ends. Others edit rows
 * or settings in place to reach a limit without playing up to it.
 */
#include "app/guides/guide_ui.h"
#include "app/hud/game_scene_ui.h"
#include "base/prefs.h"
#include "battle/team/hero_team.h"
#include "battle/units/base_character_info.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "heroes/team/team_requests.h"
#include "modes/gold_land/gold_land_manager.h"
#include "modes/gold_land/gold_land_popup.h"
#include "server/refusal.h"
#include "stage/enemies/base_enemy_manager.h"
#include "stage/enemies/enemy_info.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// The mid account stands on stage 60, where level 2 is the last one open. Its heroes are RiZuru and VoRaziVod (water),
/// JaneSonata (fire) and DuderUzadu (nature); its team of the gold land is RiZuru, DuderUzadu and JaneSonata.
class GoldLandGame : public PlayedGame {
protected:
    GoldLandGame() : PlayedGame("mid") {}

    void SetUp() override {
        Play("login");
        // Marked as seen before a lobby opens, so that the guide does not come between the script
        // and the buttons.
        Prefs::SetInt(GuideUI::MakeKey(Guide::Type::GoldLand), GuideUI::kDone);
    }

    // The key holds the player id, so each account remembers its own level.
    static std::string LevelKey() { return PlayerInfo()->pid + "_GoldLand_Stage"; }

    Ref<GoldLandPopup> OpenLobby() {
        GameSceneUI::Instance()->OnGoldLandClick();
        Play("wait-for StartButton");
        return PopupContainer::FindPopup<GoldLandPopup>();
    }

    // The family is matched through the hero's CharacterData row. The result is used unchecked, so
    // the account must own a hero of that family.
    static std::string HeroId(std::string_view family) {
        return FindRowIf<PlayerCharacterData>([&](const PlayerCharacterData& hero) {
                   return IsOfFamily(GetRow<CharacterData>(hero.data_id)->anim_controller_name, family);
               })
            ->id;
    }
};

TEST_F(GoldLandGame, AFirstVisitOpensOnTheHighestLevelReachedAndBrowsingStoresNothing) {
    // At stage 10 no level is open yet, so the lobby shows level 1 as locked and stores that
    // level.
    PlayerInfo()->playable_stage = "100010";
    OpenLobby();
    Play("expect LockedTitle/\"골드섬 Lv.1\"\nexpect-not LevelTitle");
    EXPECT_EQ(Prefs::GetString(LevelKey()), "1") << "nothing reached yet";
    Play("key escape\nwait-gone GoldLandPopup");

    // Takes back the stored level, so that the next opening counts as a first visit again.
    Prefs::SetString(LevelKey(), "-1");
    PlayerInfo()->playable_stage = "100060";
    // With row 4 gone, level 3 has no successor, and the second NextStage must stay on it.
    ClientStore().Remove<GoldLandInfoData>("4");
    OpenLobby();
    Play("expect LevelTitle/\"골드섬 Lv.2\"\ntap NextStage\nexpect LockedTitle/\"골드섬 Lv.3\"");
    Play("tap NextStage\nexpect LockedTitle/\"골드섬 Lv.3\"");  // the arrows stop at a gap
    // From 3 the taps go to 2, then to 1, and the third has nowhere to go.
    Play("tap PrevStage\ntap PrevStage\ntap PrevStage\nexpect LevelTitle/\"골드섬 Lv.1\"");
    EXPECT_EQ(Prefs::GetString(LevelKey()), "2");
}

TEST_F(GoldLandGame, AStartNeedsThreeHeroesAndPutsTheMainHeroFirst) {
    OpenLobby();
    // The taps take two of the three heroes out, which is why the message asks for two more.
    Play("tap HeroList/RiZuru\ntap HeroList/JaneSonata\ntap StartButton\nwait-for \"2명을 더 보충하세요 !!\"");
    EXPECT_EQ(ModeController::CurrentMode(), BattleMode::Stage);

    // The heroes go back in with RiZuru last, yet he must be stored first.
    Play("tap HeroList/JaneSonata\ntap HeroList/RiZuru\ntap StartButton\nwait-for GoldLand/Controls/Timer 5");
    const Row<PlayerPresetData> team = FindTeamPreset(GoldLandPopup::GOLDLAND_PRESET_NUM);
    EXPECT_EQ(team->char_1, HeroId("RiZuru"));
    EXPECT_EQ(team->char_2, HeroId("DuderUzadu"));
    EXPECT_EQ(team->char_3, HeroId("JaneSonata"));
    EXPECT_EQ(GoldLandManager::goldLandId, "2");
}

TEST_F(GoldLandGame, AStartThatNeverEntersTheSceneLeavesTheMainFightRunning) {
    const Ref<GoldLandPopup> popup = OpenLobby();
    // The request for the team goes out but its answer never comes, which holds the start between
    // pausing the main fight and entering the scene.
    Play("net lose-answers\ntap StartButton\nwait 1");
    EXPECT_TRUE(ModeController::Current()->IsBattlePause()) << "the main fight waits for the team's answer";

    popup->Close();  // the start's routine ends with its lobby, before any answer
    Play("wait 0.5\nnet ok\nwait 10");
    EXPECT_EQ(ModeController::CurrentMode(), BattleMode::Stage);
    EXPECT_FALSE(ModeController::Current()->IsBattlePause());
    // Gold that grows again shows that the fight really goes on, beyond the pause flag being down.
    Play("remember gold\nwait-field gold > remembered 30");
}

TEST_F(GoldLandGame, ATeamThatTheServerRefusesLeavesTheMainFightRunning) {
    // Unlike a lost answer, this one does arrive, but as a refusal. The lobby must stay open and
    // give up its pause.
    const ReplacedAction refused("set_player_party", [](server::Context&, const server::Params&) -> Json {
        server::Refuse("ERROR_GOLD_DUNGEON_TEAM_REFUSED");  // a code of its own, that stops nothing else
    });
    OpenLobby();
    Play("tap StartButton\nwait 2\nexpect GoldLandPopup");
    EXPECT_EQ(ModeController::CurrentMode(), BattleMode::Stage);
    EXPECT_FALSE(ModeController::Current()->IsBattlePause());
}

TEST_F(GoldLandGame, TheLobbyRefusesChargesBeyondTheHoldingTheDayAndTheWalletWithoutAsking) {
    Play("setting gold_land_take_max_ticket 4");
    OpenLobby();
    const Row<PlayerInfoData> account = PlayerInfo();
    const int dia = account->dia;
    account->dungeon_ticket = 4;
    Play("tap ChargeButton\nwait-for \"최대 4개 보유 가능합니다. 티켓을 소모해주세요.\"");
    // Without the row the holding limit falls back to 6, so the tickets are raised to meet it.
    ClientStore().Remove<GlobalSettingData>("gold_land_take_max_ticket");
    account->dungeon_ticket = 6;
    Play("tap ChargeButton\nwait-for \"최대 6개 보유 가능합니다. 티켓을 소모해주세요.\"");  // the default

    // Each step clears the ground of the refusal before it: first the holding is full, then the
    // day's three charges are used up, then the wallet holds 499, one short of the price of 500.
    account->dungeon_ticket = 1;
    account->dungeon_charge_count = 3;
    Play("tap ChargeButton\nwait-for \"일일 충전 가능한 횟수가 부족합니다.\"");
    account->dungeon_charge_count = 0;
    account->dia = 499;
    Play("tap ChargeButton\nwait-for \"재화가 부족합니다.\"\nwait 1");
    // None of the refused taps may have added a ticket.
    EXPECT_EQ(account->dungeon_ticket, 1);
    account->dia = dia;
    Play("tap ChargeButton\nwait-for \"티켓 1장 구매 성공 !\"\nexpect \"2/3\"\nexpect \"(2/3)\"");
    EXPECT_EQ(account->dia, dia - 500);
}

TEST_F(GoldLandGame, WithoutGroupsOfTheDayTheBaseGoldIsPreviewed) {
    // An answer with an empty list of groups must fall back to the base group, and no buff row may
    // be marked.
    const auto popup = GoldLandPopup::Open(Json::Object({{"today_group", Json::Array()}}));
    Play("wait 0.1");
    EXPECT_EQ(popup->PreviewGold(), GetRow<GoldLandInfoData>("2")->base_reward_gold);
    EXPECT_EQ(popup->ActiveGroup().Key, "base_group");
    Play("expect-not BuffRow/Select");
}

TEST_F(GoldLandGame, OnlyAPenguinInTheGoldLandsPetPresetShowsItsBonus) {
    EXPECT_EQ(GoldLandManager::GetGoldBuffByPenguinPet(), 0);
    PutRow(PlayerPetData{.id = "owned penguin", .pet_id = "pet_penguin", .grade = 2});
    // The penguin is owned and placed, but in the preset of another mode, so it still counts for
    // nothing.
    PutRow(PlayerPetPresetData{
        .id = "preset", .num = static_cast<int>(E::PetPresetType::Stage), .pet_id = "owned penguin"});
    EXPECT_EQ(GoldLandManager::GetGoldBuffByPenguinPet(), 0);

    // Uses the same row id, so this replaces the stage preset and does not stand beside it.
    PutRow(PlayerPetPresetData{
        .id = "preset", .num = static_cast<int>(E::PetPresetType::GoldLand), .pet_id = "owned penguin"});
    const Row<PetData> penguin = GetRow<PetData>("pet_penguin");
    // The pet has grade 2, so its growth counts twice on top of the base.
    EXPECT_EQ(GoldLandManager::GetGoldBuffByPenguinPet(), penguin->participate_base + penguin->participate_growth * 2);
    // Guards the line above, which would also hold if both sides were 0.
    EXPECT_GT(GoldLandManager::GetGoldBuffByPenguinPet(), 0);
}

TEST_F(GoldLandGame, AnAbsentAnswerOpensNothing) {
    GoldLandPopup::Open(Json());
    Play("wait 0.1\nexpect-not GoldLandPopup");
}

TEST_F(GoldLandGame, AWinAndALossInOneStepEndTheRunOnceAndTheModeRestoresTheSpeed) {
    // Such a long term keeps the enemies from striking, so that only the calls below can end the
    // run.
    Play("setting gold_land_enemy_attack_term 1000");
    OpenLobby();
    Play("tap StartButton\nwait-for GoldLand/Controls/Timer 5\nwait 1");
    EXPECT_EQ(Time::Scale(), 1.5f);
    const int tickets = PlayerInfo()->dungeon_ticket;
    // Both endings come in one step. The first must win: the reward panel shows, no defeat
    // follows, and one ticket is spent.
    GoldLandManager::instance->GoldLandClear();
    GoldLandManager::instance->CommonGameOver();
    Play("wait-for \"클리어 보상\" 5\nexpect-not GameOverPopup");
    EXPECT_EQ(PlayerInfo()->dungeon_ticket, tickets - 1);
    EXPECT_TRUE(BaseEnemyManager::CurrentTarget()->curHp > 0) << "the report went out before the enemy fell";

    Play("tap \"확인\"\nwait-for GoldLandPopup 5\nexpect LevelTitle/\"골드섬 Lv.2\"");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ModeController::Current()->IsBattlePause());
}

TEST_F(GoldLandGame, TheClockRunsOutOnceAndTheLossIsNotReported) {
    // The clock is cut to half a second and the enemies are kept from striking, so the loss can
    // come only from the time.
    Play("setting gold_land_battle_time 0.5\nsetting gold_land_enemy_attack_term 1000");
    OpenLobby();
    const int tickets = PlayerInfo()->dungeon_ticket;
    Play("tap StartButton\nwait-for GameOverPopup 10\nexpect \"0:00\"");
    EXPECT_EQ(PopupContainer::Popups().size(), 1u);
    Play("tap GameOverPopup/\"나가기\"\nwait-for GoldLandPopup 5");
    // The server takes the ticket with a reported result, so an unreported loss leaves the count
    // as it was.
    EXPECT_EQ(PlayerInfo()->dungeon_ticket, tickets);
}

}  // namespace
}  // namespace asteron
