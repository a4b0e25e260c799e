/*
 * Plays the two solo modes, the rush tower and the deal rank, from their lobbies through the fight
 * to the result, and checks their timer text and reward rules directly. Three fixtures log in with
 * accounts at different points of the game. Fights are steered by blows dealt straight to the
 * current target or the team, by server settings, and by rows edited in place before a lobby or
 * fight reads them. Several tests end a fight twice in one step, since a mode must settle its
 * result once and then give back the speed and the main battle.
 */
#include "app/game/game_manager.h"
#include "app/guides/guide_ui.h"
#include "app/hud/game_scene_ui.h"
#include "base/clock.h"
#include "base/prefs.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/screen.h"
#include "modes/deal_rank/deal_rank_manager.h"
#include "modes/deal_rank/deal_rank_popup.h"
#include "modes/deal_rank/deal_rank_rules.h"
#include "modes/deal_rank/deal_rank_scene_ui.h"
#include "modes/deal_rank/deal_rank_tween_enemy_info.h"
#include "modes/deal_rank/deal_rank_weekly.h"
#include "modes/rush_tower/rush_tower_enemy_side.h"
#include "modes/rush_tower/rush_tower_hero_side.h"
#include "modes/rush_tower/rush_tower_manager.h"
#include "modes/rush_tower/rush_tower_popup.h"
#include "modes/rush_tower/rush_tower_scene_ui.h"
#include "modes/rush_tower/tower_floors.h"
#include "net/net_connection.h"
#include "quests/achievements/achievement_manager.h"
#include "server/context.h"
#include "server/shared/progress.h"
#include "stage/enemies/enemy_manager.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/played_game.h"
#include "tools/play/backend.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// The first stages on which the tower and the deal rank are open.
constexpr int kTowerStage = 31;
constexpr int kDealRankStage = 150;

class SoloModes : public PlayedGame {
protected:
    explicit SoloModes(std::string account = "fresh") : PlayedGame(std::move(account)) {}
    void SetUp() override { Play("login"); }

    // Marks the guide as seen first, so that it does not cover the lobby. The extra second after
    // the timer appears lets callers use the current target at once.
    void EnterTower() {
        Prefs::SetInt(GuideUI::MakeKey(Guide::Type::Rush), GuideUI::kDone);
        GameManager::instance->OnRushTowerClick();
        Play("wait-for StartButton\ntap StartButton\nwait-for Controls/Timer\nwait 1");
    }

    /// Moves the account's furthest stage on the server, which opens the modes before it.
    void Reach(int stageNumber) {
        player.GetBackend().Server().Edit(PlayerInfo()->pid, [stageNumber](server::Context& context) {
            context.Info().playable_stage = server::StageId(stageNumber);
        });
    }

    // Deals a known amount without an attribute, whatever the heroes' own strength. A target must
    // be on the field, since it is used unchecked.
    static void Hit(const BigInteger& damage) {
        BaseEnemyManager::CurrentTarget()->GetDamage(damage, false, false, {}, E::Attribute::None, E::Direction::Left);
    }
};

class MidAccountModes : public SoloModes {
protected:
    MidAccountModes() : SoloModes("mid") {}
};

class LateAccountModes : public SoloModes {
protected:
    LateAccountModes() : SoloModes("late") {}
};

TEST(SoloTimer, ShowsMinutesSecondsAndHundredths) {
    // 61.5 seconds are 1 minute, 1 second and 50 hundredths. Both samples are exact in binary, so
    // rounding cannot shift the last digit.
    EXPECT_EQ(SoloSceneUI::TimerText(61.5f), "1:01 <size=35>50</size>");
    EXPECT_EQ(SoloSceneUI::TimerText(59.75f), "0:59 <size=35>75</size>");
}

TEST_F(SoloModes, TheHubIsLitByAnOpenModeWithTickets) {
    // The cases sit on both sides of each opening stage: the tower opens at 31 and the gold land
    // at 50. Tickets for a mode that is still shut do not light the hub, and neither does an open
    // mode without tickets.
    const struct {
        const char* stage;
        int towerTickets;
        int goldTickets;
        bool isLit;
    } cases[] = {{"100030", 1, 1, false},
                 {"100031", 1, 0, true},
                 {"100049", 0, 1, false},
                 {"100050", 0, 1, true},
                 {"100050", 0, 0, false}};
    for (const auto& [stage, towerTickets, goldTickets, isLit] : cases) {
        PlayerInfo()->playable_stage = stage;
        PlayerInfo()->tower_ticket = towerTickets;
        PlayerInfo()->dungeon_ticket = goldTickets;
        // The rows were changed in place, so the dot has to be worked out again.
        NoticeManager::Refresh(NType::Dungeon_);
        EXPECT_EQ(NoticeManager::IsLit(NType::Dungeon_), isLit) << stage;
    }
}

TEST_F(SoloModes, AStartThatFailsLeavesTheMainBattleRunning) {
    {
        // The departure holds the pause for as long as it lives. Leaving the block without having
        // changed scene stands for the failed start.
        const ModeDeparture departure;
        EXPECT_TRUE(GameManager::instance->isBattlePause);
    }
    EXPECT_FALSE(GameManager::instance->isBattlePause);
}

TEST_F(SoloModes, AFallenHeroLosesTheFloorOnceAndReturnsAtNormalSpeed) {
    EnterTower();
    EXPECT_EQ(Time::Scale(), 1.5f);
    const Ref<HeroTeam> team = RushTowerCharacterManager::instance;
    // Twice the total health is sure to defeat the team. The healing and the killing blow that
    // follow in the same step must neither revive it nor turn the loss into a win.
    team->GetDamage(team->characterTotalMaxHp * 2);
    team->RecoveryHpPer(1);
    Hit(BaseEnemyManager::CurrentTarget()->maxHp);
    Play("wait 2");
    EXPECT_EQ(PopupContainer::Popups().size(), 1u);

    Play("tap GameOverPopup/\"나가기\"\nwait-for \"1층 도전\"\nexpect-field tower_ticket == 5");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GameManager::instance->isBattlePause);
}

TEST_F(SoloModes, TheTowerClimbEndsWithItsHallFillingTheViewAtEveryShape) {
    // An unclaimed attendance would greet each return.
    Play("tap MenuButton\ntap AttendanceButton\ntap Day1\nwait-for Day1/checkObj\nkey escape\ntap MenuWindow/Close");
    // The size belongs to the whole engine, so it is put back at the end for the tests that
    // follow.
    const Vector2 before = Screen::Size();
    // The shapes are 16:9, 20:9 and 4:3.
    for (const Vector2 pixels : {Vector2{1920, 1080}, Vector2{2400, 1080}, Vector2{1440, 1080}}) {
        Screen::SetSize(pixels);
        EnterTower();
        Play("wait 1");
        const Ref<SpriteRenderer> hall = RushTowerSceneUI::instance->node->Find("Hall")->GetComponent<SpriteRenderer>();
        // The sprite's size is in its own units, so half its height is scaled by the node two
        // levels up before it is compared with the view.
        const float halfHeight = hall->Size().y / 2 * hall->node->Parent()->Parent()->Scale().y;
        const Ref<Camera> camera = Camera::Main();
        // The hall's centre as seen from the camera. The view reaches orthographicSize up and down
        // from the camera, so the hall's top must lie at or above that and its bottom at or below
        // its negative.
        const float middle = hall->node->Position().y - camera->node->Position().y;
        EXPECT_GE(middle + halfHeight, camera->orthographicSize) << pixels.x;
        EXPECT_LE(middle - halfHeight, -camera->orthographicSize) << pixels.x;
        Play("tap BackButton\nwait-for RushTowerPopup\ntap RushTowerPopup/Close\nwait-gone RushTowerPopup");
    }
    Screen::SetSize(before);
}

TEST_F(SoloModes, AWoundedTowerBossShowsWeakPointsThatCostItAHundredthEach) {
    EnterTower();
    // With both sides stopped, the boss loses health only to the blows below and to the weak
    // point.
    HeroTeam::Current()->StopAttackAll();
    BaseEnemyManager::Current()->StopAttack();
    const Ref<EnemyInfo> boss = BaseEnemyManager::CurrentTarget();
    // The first blow is sized to what the boss has above half of its maximum, and the next takes
    // one point more.
    Hit(boss->curHp - boss->onlyMaxHp / 2);
    Hit(1);
    const BigInteger before = boss->curHp;
    Play("wait-for WeakPoint 15\ntap WeakPoint");
    // The cost is a hundredth of the maximum, not of what is left. The tolerance of 1 takes up the
    // rounding.
    EXPECT_NEAR((before - boss->curHp).ToFloat(), boss->onlyMaxHp.ToFloat() / 100, 1);
}

TEST_F(SoloModes, AFinishedTowerOffersOnlySweepsOfItsTopFloor) {
    Reach(kTowerStage);
    for (const Row<RushTowerData>& floor : AllRows<RushTowerData>()) {
        // Without a controller name a floor belongs to no tower, so each tower keeps its first
        // floor alone and that becomes its top.
        if (floor->priority > 1) {
            floor->controller_name.clear();
        }
    }
    EnterTower();
    // A blow of the full health wins the floor, after which the panel may not offer a next one and
    // the lobby shows the retry and the sweep in place of the start.
    Hit(BaseEnemyManager::CurrentTarget()->maxHp);
    Play(R"(wait-for "클리어 보상"
wait 1
expect-not "다음 층 도전"
tap "확인"
wait-for "1층 재도전"
expect SweepAll
expect-not StartButton)");
}

TEST_F(SoloModes, TheLobbyCountsPurchasesAgainstTheDailyLimitAndDimsOnlyReceivedRewards) {
    Prefs::SetInt(GuideUI::MakeKey(Guide::Type::Rush), GuideUI::kDone);
    GameManager::instance->OnRushTowerClick();
    Play("wait-for StartButton");
    // Standing on floor 2 means that the first rewards of floor 1 have been received. BeforeFloor
    // must therefore show them dimmed, and CurrentFloor in full.
    FindRow<PlayerRushTowerData>("RiZuru_")->stage_num = 2;
    const auto firstRewardsAlpha = [] {
        for (const Ref<CanvasGroup>& group :
             PopupContainer::FindPopup<RushTowerPopup>()->node->GetComponentsInChildren<CanvasGroup>()) {
            if (group->node->Name() == "FirstRewards") {
                return group->alpha;
            }
        }
        // No real alpha is negative, so a missing group fails both checks.
        return -1.0f;
    };

    // The purchases left, over the ticket count.
    Play(
        "setting rush_tower_ticket_charge_count 3\nsetting rush_tower_ticket_count 7\ntap BeforeFloor\n"
        "expect \"하루 최대 5장 구매 가능 (3/7)\"");
    EXPECT_EQ(firstRewardsAlpha(), 0.8f);
    Play("tap CurrentFloor\nexpect \"2층 도전\"");
    EXPECT_EQ(firstRewardsAlpha(), 1);
}

// The server has counted the win: the clear counts, and the panel offers the next floor, which is the same one, since
// no tower has moved.
TEST_F(SoloModes, AClearAnswerWithoutItsObjectCountsTheWinAndOffersTheFloorAgain) {
    EnterTower();
    const std::string floor = RushTowerManager::rushTowerId;
    // Read before the clear, because the account may already have wins to its name.
    const BigInteger clears = AchievementManager::Instance().GetPlayerGoalValue(E::GoalType::RUSH_TOWER, "COUNT");

    Play("bare-answer clear_rush_tower");
    // Reports the win directly, without a fight, so the answer stripped of its object is all that
    // differs from an ordinary clear.
    RushTowerManager::instance->RushTowerClear();
    Play("wait-for \"클리어 보상\"\nwait 1\nexpect \"다음 층 도전\"\nbare-answer off");
    EXPECT_EQ(AchievementManager::Instance().GetPlayerGoalValue(E::GoalType::RUSH_TOWER, "COUNT"), clears + 1);
    EXPECT_EQ(RushTowerManager::rushTowerId, floor);
}

TEST_F(MidAccountModes, ATowerFightGoesOnWhenItsRowsNameNoResource) {
    const Row<RushTowerData> floor = TowerFloors::Find("DuderUzadu_", 1);
    FindRow<EnemyData>(floor->enemy_id)->anim_controller_name = {EnemyInfo::kAnyLook};
    for (const Row<CharacterData>& hero : AllRows<CharacterData>()) {
        if (IsOfFamily(hero->anim_controller_name, "DuderUzadu")) {
            // Neither name leads to a resource. The heroes must go on dealing damage without a
            // shot or an effect to show, and the reward at the end proves that they did.
            hero->projectile_name = "NoSuchShot";
            hero->attack_effect_prefab = "NoSuchEffect";
        }
    }
    Prefs::SetInt(GuideUI::MakeKey(Guide::Type::Rush), GuideUI::kDone);
    GameManager::instance->OnRushTowerClick();
    Play(
        "wait-for StartButton\ntap HeroToggleList/DuderUzadu\ntap StartButton\nwait-for Controls/Timer\nwait-for "
        "SideRewardPopup 30");
}

// Relics that cut a tower boss by the whole beat it as it comes, and a shield cut past the whole eats its health.
TEST_F(MidAccountModes, TowerCutsOfTheWholeReachTheBossesHealth) {
    const auto giveRelic = [](const std::string& status, float percent) {
        // The status also serves as the id of both rows, so one name ties the relic to the
        // player's copy and a second call with another status adds a second relic.
        PutRow(RelicData{.id = status, .attribute = "all", .status = status, .status_val = percent});
        PutRow(PlayerRelicData{.id = status, .relic_id = status, .level = 1});
    };
    for (const Row<RelicData>& relic : AllRows<RelicData>()) {
        // Takes the boss cuts away from the relics that come with the data, so that only those
        // given below have an effect.
        if (relic->status.starts_with("boss_enemy")) {
            relic->status = "other";
        }
    }
    Prefs::SetInt(GuideUI::MakeKey(Guide::Type::Rush), GuideUI::kDone);
    // An unclaimed attendance would greet the return from the fight.
    Play("tap MenuButton\ntap AttendanceButton\ntap Day1\nwait-for Day1/checkObj\nkey escape\ntap MenuWindow/Close");
    giveRelic("boss_enemy_shield_dec", 150);
    // The heroes hold their fire, so the health and shield read below are those the boss arrived
    // with.
    Play("hold-fire\ntap DungeonButton\ntap RushTower\ntap StartButton\nwait-for Controls/Timer\nwait 1");
    const Ref<BaseEnemyManager> side = BaseEnemyManager::Current();
    const Ref<EnemyInfo> boss = BaseEnemyManager::CurrentTarget();
    ASSERT_TRUE(boss);
    EXPECT_EQ(side->EnemyTotalCurShield(), 0);
    // Of the 150 percent, 100 remove the shield and the other 50, still measured on the shield,
    // come off the health. With 1000 health and a shield of 200, the boss arrives with 900.
    EXPECT_EQ(side->EnemyTotalCurHp(), boss->onlyMaxHp - boss->onlyMaxShield / 2);
    EXPECT_EQ(boss->curHp, side->EnemyTotalCurHp());

    // Given during the first fight, it counts from the next start. The boss then arrives with no
    // health and must fall with no blow struck, so the reward is due within two seconds.
    giveRelic("boss_enemy_hp_dec", 100);
    Play(
        "tap BackButton\nwait-for RushTowerPopup\ntap StartButton\nwait-for Controls/Timer\nwait-for SideRewardPopup "
        "2\nexpect-field tower_ticket == 4");
}

TEST_F(MidAccountModes, AFamilyWithoutFloorsLeavesTheLobbyAsItWas) {
    for (const Row<RushTowerData>& floor : AllRows<RushTowerData>()) {
        // Leaves DuderUzadu's tower without a single floor to show.
        if (floor->controller_name == "DuderUzadu_") {
            floor->controller_name.clear();
        }
    }
    Prefs::SetInt(GuideUI::MakeKey(Guide::Type::Rush), GuideUI::kDone);
    GameManager::instance->OnRushTowerClick();
    // The title must still name RiZuru's tower, and the start after it must neither close the
    // lobby nor leave the main battle paused.
    Play("wait-for StartButton\ntap HeroToggleList/DuderUzadu\nexpect \"리즈루의 훈련탑\"\ntap StartButton\nwait 1");
    EXPECT_TRUE(PopupContainer::FindPopup<RushTowerPopup>());
    EXPECT_FALSE(GameManager::instance->isBattlePause);
}

TEST_F(LateAccountModes, LastWeeksPlaceIsPaidEvenWhenTheLobbyCannotOpen) {
    constexpr double kWeek = 7 * 24 * 3600;
    constexpr int kThirdPlaceDia = 6500;  // behind two sample rivals
    // The score is a 1 followed by 30 zeros, sent as text because no built-in integer holds it.
    NetConnection::NewRequest("clear_dealrank")
        .SetParams({{"preset_info", Json::Array()}, {"dmg", "1" + std::string(30, '0')}})
        .Call();
    Play("wait 1");
    // A week later the board on which that score stands is last week's. The client is made to
    // restart, and the second login is the one that finds the reward.
    Clock::Advance(kWeek);
    Play("sync\nwait-for AlertPopup\ntap \"재시작\"\nlogin");
    const int dia = PlayerInfo()->dia;

    GameSceneUI::Instance()->OnDealRankClick();
    EnemyManager::instance->isStageClearCheck = true;  // a boss fight began, which keeps every feature shut
    Play("wait 3");
    EXPECT_FALSE(PopupContainer::FindPopup<DealRankPopup>());
    // The account may earn from other sources in the meantime, so the gain is checked as a
    // minimum.
    EXPECT_GE(PlayerInfo()->dia, dia + kThirdPlaceDia);
}

// A weekly reward that no tier pays shows the place alone: beyond the ranks, its percentile, with two decimals as on
// the line above it, whatever share of the board the server worked out.
TEST_F(SoloModes, AWeeklyRewardOfNoTierShowsThePercentileBeyondTheRanks) {
    // The capture has to begin before the popup opens, since it is the opening that logs the
    // missing tier.
    const LogCapture log;
    // Place 150 among 450 gives 33.33 percent.
    DealRankWeeklyMyRankPopup::Open(150, 100.0f * 150 / 450, {E::ItemType::currency, "dia", 7});
    Play("expect WeeklyRewardRow/\"33.33%\"\nexpect-not WeeklyRewardRow/\"150%\"");
    EXPECT_EQ(log.Count("리워드 데이터 없음. 확인필요"), 1);
}

TEST_F(SoloModes, ADealRankRunCreditsTheLatestAttackerAndIsReportedOnce) {
    Reach(kDealRankStage);
    // Copied by value, so the stage team itself is not changed. The new id below makes it a row of
    // its own, where the old id would overwrite the original.
    PlayerPresetData team = *FindRowIf<PlayerPresetData>([](const auto& preset) { return preset.num == 0; });
    team.id = "deal rank";
    team.num = DealRank::DEALRANK_PRESET_NUM;
    PutRow(team);
    // The long term keeps the enemies from ending the run before the test does.
    Play("setting deal_rank_enemy_attack_term 1000\nscene DealRank\nwait-for Controls/Timer\nwait 1");
    const Ref<DealRankManager> run = DealRankManager::instance;
    const BigInteger before = run->TotalCharDealValue();

    // No hero has this id, so the damage is credited to nobody and the total stays where it was.
    run->SetRecentAttacker("nobody");
    Hit(500);
    EXPECT_EQ(run->TotalCharDealValue(), before);
    // Now a hero from the damage meter is named, and the whole blow goes to the total. The 500
    // dealt before must not be credited late.
    run->SetRecentAttacker(DealRankSceneUI::instance->charDealMeterUIInfoSet.at(0)->charData->id);
    Hit(200000000);
    EXPECT_EQ(run->TotalCharDealValue(), before + 200000000);

    // The fatal damage and the direct call both announce the defeat. Only one result may open.
    HeroTeam::Current()->GetDamage(HeroTeam::Current()->characterTotalMaxHp);
    run->OnTeamDefeated();
    Play("wait-for BestMark\nwait 2");
    EXPECT_EQ(PopupContainer::Popups().size(), 1u);
}

// From its arrival, shown by its shadow, a small enemy of the deal rank acts once a term, its 0.1 s pose included.
TEST(DealRankSmallEnemy, AttacksOnceATermThroughItsPose) {
    const Ref<DealRankTweenEnemyInfo> enemy =
        Prefab::Load("Prefabs/Battle/TweenEnemy").Instantiate<DealRankTweenEnemyInfo>();
    const Ref<Animator> animator = enemy->GetComponent<Animator>();
    const Ref<Node> shadow = enemy->node->Child(1);
    std::vector<int> marks;
    // An enemy can go inactive before it has given three marks, so the run is repeated up to ten
    // times.
    for (int tries = 0; tries < 10 && marks.size() < 3; ++tries) {
        marks.clear();
        enemy->Init("Tween_Fungoid_Small", 0);
        bool wasAttacking = false;
        for (int frame = 0; frame < 200 && enemy->node->IsActiveSelf() && marks.size() < 3; ++frame) {
            RunFrames();
            const bool isAttacking = animator->State() == "NormalAttack";
            // The first mark is the frame in which the shadow appears. After that only the frame
            // in which an attack begins counts, so a pose lasting several frames gives one mark.
            if ((marks.empty() && shadow->IsActiveSelf()) || (isAttacking && !wasAttacking && !marks.empty())) {
                marks.push_back(frame);
            }
            wasAttacking = isAttacking;
        }
    }
    ASSERT_EQ(marks.size(), 3u);
    // The first interval runs from arrival to attack and the second from attack to attack. If the
    // pose were added to the term, the second would be longer by its 0.1 seconds. One frame of
    // difference is allowed.
    EXPECT_NEAR(marks[2] - marks[1], marks[1] - marks[0], 1);
}

// A strong team's blows overshoot what an enemy has left, and the score is the damage dealt, not the health taken.
TEST_F(LateAccountModes, ADealRankScoreCountsEachKillingBlowWhole) {
    Play("tap DungeonButton\ntap DealRank");
    for (int page = 0; page < 2; ++page) {
        Play("wait-for DealRankGuideUI/Next\ntap DealRankGuideUI/Next");
    }
    // The battle is short but still lets a strong team bring down several enemies.
    Play("setting deal_rank_battle_time 12\ntap StartButton\nwait-gone DealRankPopup");
    const Ref<BaseEnemyManager> side = BaseEnemyManager::Current();
    BigInteger healthTaken;
    // The totals still hold what was left before the blow.
    const Subscription hits = side->dealRankHitAction.Subscribe([&](const BigInteger& blow) {
        // Caps each blow at what it could really take. If 100 is left and 250 is dealt, this sum
        // grows by 100 and the score by 250, so any such kill puts the score ahead.
        healthTaken += std::min(blow, side->EnemyTotalCurHp() + side->EnemyTotalCurShield());
    });
    // Reaching the enemy of level 4 shows that earlier ones have fallen, so there were killing
    // blows to count.
    Play("wait-for \"펑고이드 Lv.4\" 20\nwait-for DealRankClearPopup 20");
    EXPECT_GT(DealRankManager::instance->TotalCharDealValue(), healthTaken);
    // Without this the check above would also pass if no blow had been heard.
    EXPECT_GT(healthTaken, 0);
}

TEST_F(SoloModes, TheDailyRewardOffersTheLowestUnclaimedTier) {
    using enum DealRank::DailyReward::State;
    // A claimed tier is skipped, even out of order: with 5 plays and tiers 1 and 3 claimed, tier 2
    // is offered. If the lowest unclaimed tier asks for more plays than were made, it is only
    // previewed, as tier 3 is after 2 plays. Once all are claimed, the last one stays on show.
    const struct {
        int plays;
        std::vector<std::string> claimed;
        DealRank::DailyReward::State state;
        int tier;
    } cases[] = {{0, {}, Preview, 1},
                 {2, {"1"}, Offered, 2},
                 {2, {"1", "2"}, Preview, 3},
                 {5, {"1", "3"}, Offered, 2},
                 {3, {"1", "2", "3"}, AllClaimed, 3}};
    for (const auto& [plays, claimed, state, tier] : cases) {
        const DealRank::DailyReward reward = DealRank::NextDailyReward(plays, claimed, /*isPlayable=*/true);
        EXPECT_EQ(reward.state, state) << plays;
        EXPECT_EQ(reward.tier->daily_play_count, tier) << plays;
    }
    // While the mode is not playable the reward is hidden, so only the state is checked and no
    // tier is read.
    EXPECT_EQ(DealRank::NextDailyReward(0, {}, /*isPlayable=*/false).state, Hidden);
}

}  // namespace
}  // namespace asteron
