/*
 * Drives a logged-in game through scripted steps and checks how a stage fight gets along with what
 * happens around it: moves, the boss call, drones, potions, the tower and ranking popups. A test
 * steers with Play, whose lines tap, wait and expect, and reads the outcome from the live managers
 * and the client's rows. Two copies of the account are in play: Edit changes the server's,
 * PlayerInfo() reads the client's. An entry in refusals makes the named request fail, so it has to
 * be set before the step that sends it.
 */
#include "app/game/game_manager.h"
#include "base/strings.h"
#include "battle/team/character_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/modes.h"
#include "core/store/rows.h"
#include "engine/canvas/button.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "stage/boss/boss_views.h"
#include "stage/drone/drone_manager.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_manager.h"
#include "stage/ranking/stage_ranking_detail_popup.h"
#include "stage/ranking/stage_ranking_manager.h"
#include "stage/ranking/stage_ranking_popup.h"
#include "tests/support/steered_game.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

class AroundTheFight : public SteeredGame {
protected:
    // Login runs here, so a test body finds the stage scene up and the manager instances ready to
    // use.
    AroundTheFight() : SteeredGame("mid") { Play("login"); }
};

TEST_F(AroundTheFight, ARefusedMoveLetsTheFightGoOn) {
    refusals["start_battle"] = kMildRefusal;
    Play("tap StageCard\ntap PrevStage\ntap Move");
    // Read straight after the tap, while the move still awaits its answer: the fight is paused for
    // the request, and the refusal has to lift that pause with stage 100060 still playing.
    EXPECT_TRUE(GameManager::instance->isBattlePause);
    Play("wait 2\nexpect StageSelectPopup\nexpect-field playing_stage == 100060");
    EXPECT_FALSE(GameManager::instance->isBattlePause);
}

TEST_F(AroundTheFight, LettingGoOfOneArrowLeavesAnotherThatIsHeld) {
    Play("tap StageCard\nwait-for StageSelectPopup/\"60-1\"");
    const Ref<Node> popup = Node::Root().Find("StageSelectPopup");
    const auto arrow = [&](const char* name) { return popup->Find(name)->GetComponent<Button>(); };
    const auto shownStage = [&] { return ParseInt(popup->Find("curStageLvtext")->GetComponent<Text>()->GetText()); };
    // Both arrows go down by direct pointer events, so that each can be let go of on its own.
    arrow("PrevStage")->OnPointerDown({});
    arrow("PrevWave")->OnPointerDown({});
    Play("wait 0.05");
    arrow("PrevWave")->OnPointerUp();
    // Taken right after the wave arrow is let go, so a number that falls further can come only
    // from the stage arrow.
    const int whenLetGo = shownStage();
    Play("wait 0.5");
    EXPECT_LT(shownStage(), whenLetGo) << "the stage arrow is still held";

    arrow("PrevStage")->OnPointerUp();
    const int whenBothLetGo = shownStage();
    Play("wait 0.5");
    EXPECT_EQ(shownStage(), whenBothLetGo);
}

TEST_F(AroundTheFight, TheTowerTurnedAwayByABossFightStoresNothingOfItsAnswer) {
    Play("wait-for bossButtonEffectObj 90\ntap BossButton\nwait-for BossTimer 5");
    ASSERT_TRUE(EnemyManager::instance->isStageClearCheck);
    const size_t towers = ClientStore().Count<PlayerRushTowerData>();
    const int tickets = PlayerInfo()->tower_ticket;
    // Only the server's ticket count goes up. Had the client stored the tower's answer, its own
    // count would no longer equal the one noted above.
    Edit([](server::Context& context) { ++context.Info().tower_ticket; });

    GameManager::instance->OnRushTowerClick();
    Play("wait 0.5\nexpect-not RushTowerPopup");
    EXPECT_TRUE(EnemyManager::instance->isStageClearCheck);
    EXPECT_EQ(PlayerInfo()->tower_ticket, tickets);
    EXPECT_EQ(ClientStore().Count<PlayerRushTowerData>(), towers);
}

TEST_F(AroundTheFight, ARefusedFallBackLetsTheFightGoOnWhereItWas) {
    refusals["start_battle"] = kMildRefusal;
    // The boss gets two seconds, so the fight runs out of time by itself, and the fall back that
    // follows is what gets refused.
    Play("setting boss_battle_time 2\nwait-for bossButtonEffectObj 90\ntap BossButton\nwait-for TimeOver 5\nwait 2");
    EXPECT_FALSE(GameManager::instance->isBattlePause);
    EXPECT_FALSE(EnemyManager::instance->isStageClearCheck);
    // Rising gold shows that the fight really goes on, which the two flags alone would not prove.
    Play("expect-field playing_wave == 1\nremember gold\nwait-field gold > remembered 30");
}

TEST_F(AroundTheFight, ABossCalledBetweenEnemiesComesOnceTheNextHasEntered) {
    Play("wait-for bossButtonEffectObj 90\nwait 2");
    const Ref<EnemyManager> side = EnemyManager::instance;
    // Killing the target by hand opens the gap between two enemies. The assertion makes sure that
    // the tap below falls into it.
    side->targetEnemyInfo->DieImmediate();
    ASSERT_FALSE(side->targetEnemyInfo);
    Play("tap BossButton\nexpect ReserveMark\nexpect-not BossTimer");
    Play("wait-for BossTimer 5\nexpect-not ReserveMark");
    EXPECT_TRUE(side->isStageClearCheck);
}

TEST_F(AroundTheFight, TheBossCountdownStandsStillInAPauseAndTurnsRedForItsLastSeconds) {
    // With 4.5 seconds on the clock the first look comes at about 4.3, still white. The three
    // paused seconds must cost nothing; half a second after the resume about 3.8 are left, and the
    // text is red.
    Play("setting boss_battle_time 4.5\nwait-for bossButtonEffectObj 90\ntap BossButton");
    Play("wait-for BossTimer 5\nwait 0.2");
    const Ref<Text> time =
        EnemyManager::instance->node->GetComponentInChildren<BattleTimerView>()->node->GetComponentInChildren<Text>();
    EXPECT_EQ(time->GetColor(), ContentsColor::WHITE);

    GameManager::instance->PauseBattle();
    const std::string paused = time->GetText();
    Play("wait 3");
    EXPECT_EQ(time->GetText(), paused);

    GameManager::instance->ResumeBattle();
    Play("wait 0.5");
    EXPECT_NE(time->GetText(), paused);
    EXPECT_EQ(time->GetColor(), ContentsColor::RED);
}

TEST_F(AroundTheFight, ASecondDroneFliesItsWholeTime) {
    DroneManager::SpawnDrone();
    Play("wait 20");
    DroneManager::SpawnDrone();
    // The second drone is still there 29 seconds after its own start, 49 after the first one's.
    // Were it tied to the first drone's time, it would have left long before.
    Play("wait 29\nexpect SupplyDrone\nwait-gone SupplyDrone 3");
}

TEST_F(AroundTheFight, ARefusedDroneClaimAnnouncesNoGoldAndCanBeClosed) {
    refusals["drone_reward"] = kMildRefusal;
    DroneManager::SpawnDrone();
    Play("setting drone_gold_no_ad_multiply 0\nwait 3\nhold SupplyDrone 0\nwait-for \"0배 받기\"");
    // The popup offers no way to close it before the claim. Once the claim is refused a close
    // button has to be there, or the player would be stuck.
    Play("expect-not SideRewardPopup/Close\ntap SideRewardPopup/\"받기\"\nwait 0.5\nexpect-not \"골드 획득\"");
    Play("tap SideRewardPopup/Close\nwait-gone SideRewardPopup");
}

TEST_F(AroundTheFight, FreePotionsForAnAdvertReviveAFallenTeam) {
    // The potions are emptied on both sides, since an edit on the server does not by itself reach
    // the client's copy.
    Edit([](server::Context& context) { context.Info().potion_heal = 0; });
    PlayerInfo()->potion_heal = 0;
    Play("tap PotionButton\nwait 1");
    // A fallen team in a paused battle is set up by hand; the advert's potions must undo both.
    CharacterManager::instance->SetCharacterTotalCurHp(0);
    GameManager::instance->PauseBattle();
    Play("expect-not \"10개 이하 활성화\"\ntap POTION_AD/WatchAd\nwait-gone IngamePotionShopPopup 30");
    EXPECT_GT(PlayerInfo()->potion_heal, 0);
    EXPECT_GT(CharacterManager::instance->CharacterTotalCurHp(), 0);
    EXPECT_FALSE(GameManager::instance->isBattlePause);
}

TEST_F(AroundTheFight, TheRankingMarksThePlayerAndNotANamesake) {
    // Both entries bear the same name and differ in pid, so a mark chosen by name would show on
    // two rows instead of one.
    const auto own = S::StageRankingStruct{.pid = PlayerInfo()->pid, .rank = 2, .name = PlayerInfo()->name};
    StageRankingManager::instance->RefreshRank({{.pid = "other", .rank = 1, .name = own.name}, own}, own);
    const auto popup = PopupContainer::CreatePopup<StageRankingPopup>();
    Play("wait 1");

    const Sprite mark = AtlasContainer::GetSprite(E::AtlasType::UI, "pvp_rank_list_bg_me");
    const auto images = popup->node->GetComponentsInChildren<Image>();
    EXPECT_EQ(std::ranges::count_if(images, [&](const Ref<Image>& image) { return image->GetSprite() == mark; }), 1);
}

TEST_F(AroundTheFight, AProfileLeavesOutWhatIsShortOrUnknown) {
    // The level and power lists are shorter than the id lists they run beside, and the ids have no
    // rows. Filling the popup must get past both.
    PopupContainer::CreatePopup<StageRankingDetailPopup>()->Init({.name = "<b>굵게"},
                                                                 {.characterDataIdList = {"nobody", "nobody"},
                                                                  .characterLevelList = {1},
                                                                  .characterPowerList = {1},
                                                                  .equipIdList = {"nothing", "nothing"},
                                                                  .equipLevelList = {1},
                                                                  .characterEquipIdList = {"nothing"},
                                                                  .characterEquipGradeList = {1},
                                                                  .characterEquipLevelList = {1},
                                                                  .costumeIdList = {"nothing"}});
    // The tag in the name has to show as typed and not be taken for markup.
    Play("wait 0.5\nexpect \"<b>굵게\"");
}

}  // namespace
}  // namespace asteron
