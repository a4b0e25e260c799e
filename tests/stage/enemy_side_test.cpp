/*
 * Runs the enemy side without the whole game: spawning, damage, relic cuts, story pauses, weak
 * points, coins and the boss card. Tests start a fight through the fixture, let time pass with
 * RunSeconds, strike, and compare the manager's totals with what the scripted mode has counted.
 * Most sums rest on the fixture's row "1", with 1000 health behind a shield of 400. The heroes'
 * own attacks are stopped there, so health is lost only to what a test does. Changes to the row or
 * the relics come before the fight starts, as an enemy takes its values when it enters.
 */
#include <map>

#include "battle/presentation/damage_frame_info.h"
#include "core/schema/rows/equipment.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/graphics/text.h"
#include "net/sync/ingame_net_manager.h"
#include "stage/boss/fall_back.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "stage/weak_points/weakness_ui_info.h"
#include "tests/stage/enemy_side_fixture.h"
#include "ui/effects/get_gold_view.h"

namespace asteron {
namespace {

// The id is made of status and attribute, so a second call with the same pair puts its rows under
// the same ids; a percent of 0 thus takes an earlier cut back. The refresh comes last, once both
// rows are in place.
void GiveRelic(const std::string& status, const std::string& attribute, float percent) {
    const std::string id = status + attribute;
    PutRow(RelicData{.id = id, .attribute = attribute, .status = status, .status_val = percent});
    PutRow(PlayerRelicData{.id = id, .relic_id = id, .level = 1});
    EnemyManager::instance->RefreshEnemyRelic();
}

TEST_F(EnemySideTest, AHitSpendsTheShieldFirstAndTheLastOneKillsOnce) {
    const Ref<EnemyInfo> enemy = StartStory(2);
    EXPECT_FLOAT_EQ(AnchoredX("shieldBarRectTr"), -420);

    // 400 of the 900 go to the shield and 500 to the health, which leaves 500. The shield bar
    // slides from -420 when full to -40 when empty.
    Strike(enemy, 900);
    EXPECT_EQ(side->EnemyTotalCurHp(), 500);
    EXPECT_FLOAT_EQ(AnchoredX("shieldBarRectTr"), -40);
    EXPECT_FLOAT_EQ(AnchoredX("hpBarRectTr"), 367);

    Strike(enemy, 500);
    // The enemy is already dead, so neither this blow nor the percent cut may count a second kill.
    // No clear is due yet either, with one more enemy to come.
    Strike(enemy, 500);
    enemy->RemoveHpPer(50, {});
    EXPECT_EQ(script->kills, 1);
    EXPECT_EQ(script->clears, 0);

    Strike(NextEnemy(), 5000);
    EXPECT_EQ(script->kills, 2);
    EXPECT_EQ(script->clears, 1);
}

TEST_F(EnemySideTest, PercentCutsKeepToTheirOwnBarAndHealthAloneDecidesDeath) {
    const Ref<EnemyInfo> enemy = StartStory();
    // A quarter of 400 leaves 300 shield, and 60 percent of 1000 leaves 400 health. Unlike a
    // strike, the health cut passes the shield by.
    enemy->RemoveShieldPer(25, {});
    enemy->RemoveHpPer(60, {});
    EXPECT_EQ(side->EnemyTotalCurShield(), 300);
    EXPECT_EQ(side->EnemyTotalCurHp(), 400);

    // The shield still holds 300 when the health is cut again, and that must not keep the enemy
    // alive. The cut and the strike together make one kill.
    enemy->RemoveHpPer(50, {});
    Strike(enemy, 1000);
    EXPECT_EQ(script->kills, 1);
    EXPECT_FALSE(side->targetEnemyInfo);
}

TEST_F(EnemySideTest, AnEnemyOfARandomAttributeDiesWhenItsBarsAreEmpty) {
    row->attribute = "random";
    row->shield = 0;
    // Whichever attribute is drawn, its own 10 percent and the 10 for "all" add up to 20, hence
    // 800. The boss relic must stay out of it, as this is a normal enemy.
    for (const char* attribute : {"water", "fire", "nature", "all"}) {
        GiveRelic("normal_enemy_hp_dec", attribute, 10);
    }
    GiveRelic("boss_enemy_hp_dec", "all", 50);
    const Ref<EnemyInfo> enemy = StartStory();
    EXPECT_EQ(side->EnemyTotalCurHp(), 800);

    // One point is left after this blow, so a kill here would mean that the bars and the real
    // health had drifted apart.
    Strike(enemy, 799);
    EXPECT_EQ(script->kills, 0);
    Strike(enemy, 1);
    EXPECT_EQ(script->kills, 1);
}

// Each enemy dies as it comes, in the story's order, of a shield cut past the whole that eats the health left: it is
// counted as a death, falls without being the target and goes back to the pool, and the last one ends the fight.
TEST_F(EnemySideTest, CutsOfTheWholeKillEachEnemyAsItComes) {
    GiveRelic("normal_enemy_hp_dec", "all", 80);
    // The first relic leaves 200 of the 1000 health. This one cuts 600 from a shield of 400, and
    // the 200 left over take the rest of the health.
    GiveRelic("normal_enemy_shield_dec", "fire", 150);
    int deaths = 0;
    const Subscription counted = side->sleepModeAction.Subscribe([&deaths](int) { ++deaths; });
    side->Init(std::vector(2, S::StoryEnemyStruct{.id = "1", .type = "Enemy"}));
    for (int enemy = 1; enemy <= 2; ++enemy) {
        // The first look comes just after the enemy has entered and died, the second 0.4 seconds
        // on, when its unit has fallen and been switched off but the next has not yet come.
        RunSeconds(0.55f);
        EXPECT_EQ(script->kills, enemy);
        EXPECT_EQ(deaths, enemy);
        EXPECT_EQ(side->curWaveCount, enemy);
        EXPECT_EQ(side->EnemyTotalCurHp(), 0);
        EXPECT_FALSE(side->targetEnemyInfo);
        RunSeconds(0.4f);
        EXPECT_FALSE(side->targetEnemyInfo);
        EXPECT_FALSE(side->storyEnemyInfoList.back()->node->IsActive());
        EXPECT_EQ(side->storyEnemyInfoList.back()->curHp, 0);
    }
    EXPECT_EQ(script->clears, 1);
}

TEST_F(EnemySideTest, AStoryPauseStopsTheHitAtItsMarkAndWeakPointsWaitForTheNextEnemy) {
    const Ref<EnemyInfo> enemy = StartStory(2);
    const Ref<WeaknessUIInfo> marker = canvas->GetComponentInChildren<WeaknessUIInfo>();
    const auto waitForMarker = [&] {
        for (int second = 0; second < 60 && !marker->isSpawn; ++second) {
            RunSeconds(1);
        }
        return marker->isSpawn;
    };
    // The pause is due in wave 1 at half health. The first two strikes leave 799, and the 5000
    // must then stop at 500 instead of killing. PlayFlow ends the fighting, so the 100 after it
    // takes nothing.
    script->flow = S::StoryFlowStruct{.event_type = "BattlePause", .pause_wave = 1, .pause_hp_per = 50};
    Strike(enemy, 600);
    Strike(enemy, 1);
    Strike(enemy, 5000);
    EXPECT_FALSE(script->isFighting);
    Strike(enemy, 100);
    EXPECT_EQ(enemy->curHp, 500);

    RunSeconds(1);
    script->isFighting = true;
    Strike(enemy, 100);
    // The fight goes on, yet no weak point may show on this enemy for a whole minute.
    EXPECT_FALSE(waitForMarker());

    Strike(enemy, 5000);
    const Ref<EnemyInfo> next = NextEnemy();
    Strike(next, 600);
    Strike(next, 1);
    ASSERT_TRUE(waitForMarker());
    // Read just before the taps, so that the difference is what the taps alone have cost: 150 for
    // all fifteen.
    const BigInteger health = next->curHp;
    for (int tap = 0; tap < 15; ++tap) {
        marker->OnButtonClick();
    }
    RunFrames();
    EXPECT_EQ(next->curHp, health - 150);
    EXPECT_FALSE(marker->isSpawn);
}

TEST_F(EnemySideTest, ANewWeakPointLeavesTheHitSparksAsTheLastTapLeftThem) {
    const Ref<EnemyInfo> enemy = StartStory();
    // 1000 damage empties the shield and leaves 400 health, so the enemy lives on while its weak
    // points come and go.
    Strike(enemy, 1000);
    Strike(enemy, 1);
    const Ref<WeaknessUIInfo> marker = canvas->GetComponentInChildren<WeaknessUIInfo>();
    const Ref<ParticleSystem> sparks = marker->node->GetComponentInChildren<ParticleSystem>();
    const auto awaitMarker = [&](bool isShown) {
        for (int second = 0; second < 60 && marker->isSpawn != isShown; ++second) {
            RunSeconds(1);
        }
        ASSERT_EQ(marker->isSpawn, isShown);
    };
    awaitMarker(true);
    EXPECT_FALSE(sparks->node->IsActiveSelf());
    marker->OnButtonClick();
    EXPECT_TRUE(sparks->node->IsActiveSelf());

    // This marker runs out without being tapped to the end. The next one must not switch the
    // sparks off again, though they were off before the first tap.
    awaitMarker(false);
    awaitMarker(true);
    EXPECT_TRUE(sparks->node->IsActiveSelf());
}

TEST_F(EnemySideTest, AStunnedEnemyHoldsItsBlowsAndABossLandsCriticalOnesLate) {
    // The row is changed before the fight starts, for the enemy to enter with it. A critical
    // chance of 100 leaves nothing to luck.
    row->attack = 10;
    row->critical_chance = 100;
    row->anim_controller_name = {"Tiger"};
    const Ref<EnemyInfo> enemy = StartStory();
    GiveBuff(enemy, E::BuffType::Stun);
    RunSeconds(1);
    const BigInteger health = team->CharacterTotalCurHp();
    RunSeconds(8);
    EXPECT_EQ(team->CharacterTotalCurHp(), health);

    // Ends the stun by hand. Going frame by frame then catches the moment when the attack begins:
    // the team's health must be whole at that point and lower 0.4 seconds later.
    enemy->buffList.at(0)->FinishBuffTime();
    for (int frame = 0; frame < 2000 && enemy->animator->State() != "Attack"; ++frame) {
        RunFrames();
    }
    EXPECT_EQ(team->CharacterTotalCurHp(), health);
    RunSeconds(0.4f);
    EXPECT_LT(team->CharacterTotalCurHp(), health);
}

TEST_F(EnemySideTest, AHeroCanBeFoughtAndItsUnitThenServesAsAMonster) {
    side->Init({{.id = "500", .type = "Character", .level = 1}, {.id = "1", .type = "Enemy"}});
    const Ref<EnemyInfo> hero = NextEnemy();
    EXPECT_EQ(side->EnemyTotalCurShield(), side->EnemyTotalCurHp());
    Strike(hero, 1);
    RunSeconds(5);
    hero->DieImmediate();

    // The pool starts with a single enemy unit, so the monster can get the one the hero has used.
    // Neither the hero's scale nor its health may stay on it.
    EXPECT_EQ(NextEnemy()->node->Scale(), (Vector2{1, 1}));
    EXPECT_EQ(side->EnemyTotalCurHp(), 1000);
}

// The score is the damage dealt, so a killing blow counts in full, not only the health that it took.
TEST_F(EnemySideTest, TheDealRankIsUncutAndCreditsEveryBlowWhole) {
    script->mode = BattleMode::DealRank;
    GiveRelic("normal_enemy_hp_dec", "all", 50);
    BigInteger total;
    const Subscription meter = side->dealRankHitAction.Subscribe([&](const BigInteger& lost) { total += lost; });
    side->Init(Row<DealRankEnemyInfoData>());

    const Ref<EnemyInfo> enemy = NextEnemy();
    // Ten percent is worth 100, a tenth of the full 1000. Had the relic's cut of 50 percent
    // applied, it would be 50.
    enemy->RemoveHpPer(10, {});
    Strike(enemy, 99999);
    EXPECT_EQ(total, 100 + 99999);
    EXPECT_EQ(enemy->curHp, 0);

    side->SpawnDealRankEnemy();
    RunSeconds(1);
    const Ref<EnemyInfo> next = NextEnemy();
    EXPECT_FLOAT_EQ(next->node->Scale().x, 0.53f);
    // 250 percent of the full health, counted whole though the enemy has less to lose. Multiplying
    // before dividing matters, since 5 / 2 on its own would give 2.
    const BigInteger blow = next->onlyMaxHp * 5 / 2;
    next->RemoveHpPer(250, {});
    EXPECT_EQ(total, BigInteger(100 + 99999) + blow);
    EXPECT_FALSE(side->targetEnemyInfo);
}

TEST_F(EnemySideTest, TheGoldLandUsesBossCutsAndLimitsItsCoins) {
    GiveRelic("boss_enemy_hp_dec", "fire", 10);
    const Ref<EnemyInfo> enemy = StartGoldLand();
    EXPECT_EQ(side->EnemyTotalCurHp(), 900);

    const int limit = NetDataUtil::GetGlobalSettingInt("gold_land_view_max_coin_count");
    // The second round shows that coins which have landed free their places again. Both rounds
    // deal 200 in all, less than the shield, so the enemy outlives them.
    for (int round = 0; round < 2; ++round) {
        for (int hit = 0; hit < 100; ++hit) {
            Strike(enemy, 1);
        }
        const auto flying =
            std::ranges::count_if(ObjectPoolContainer::Instance()->node->Children(),
                                  [](const Ref<Node>& n) { return n->Name() == "Coin" && n->IsActive(); });
        // The count has to go past the limit, but by three at most.
        EXPECT_THAT(flying, testing::AllOf(testing::Gt(limit), testing::Le(limit + 3)));
        RunSeconds(5);
    }
}

// In the gold land the cuts go into the totals as they are: a shield cut past the whole eats the health, and a health
// cut of the whole wins as the enemy comes.
TEST_F(EnemySideTest, GoldLandCutsOfTheWholeReachTheHealth) {
    GiveRelic("boss_enemy_shield_dec", "fire", 150);
    const Ref<EnemyInfo> enemy = StartGoldLand();
    EXPECT_EQ(side->EnemyTotalCurShield(), 0);
    EXPECT_EQ(side->EnemyTotalCurHp(), 1000 - 200);
    EXPECT_EQ(enemy->curHp, 800);
    EXPECT_EQ(script->kills, 0);

    // A cut of 0 under the same id takes the shield relic back, so the kill below is owed to the
    // health relic alone.
    GiveRelic("boss_enemy_shield_dec", "fire", 0);
    GiveRelic("boss_enemy_hp_dec", "all", 100);
    StartGoldLand();
    EXPECT_EQ(side->EnemyTotalCurHp(), 0);
    EXPECT_EQ(script->kills, 1);
}

TEST_F(EnemySideTest, AStageBossCardOpensForFiveSecondsAndAModeBossCardOnlyInItsMode) {
    // Base 20 and growth 0.5 at level 10 must read as 25 percent on the card. The level comes from
    // the static boss struct, so it is set before Init.
    row->def = 20;
    row->def_growth = 0.5f;
    IngameNetManager::bossStruct.level = 10;
    const Ref<StageBossUIInfo> card = side->stageBossUIInfo;
    const Ref<Node> face = card->node->Children().at(0);
    // The card's first child is scaled to nothing when shut, so its width tells whether the card
    // is open.
    const auto isOpen = [&face] { return face->Scale().x > 0; };

    card->Init(row);
    RunSeconds(1);
    EXPECT_TRUE(isOpen());
    const auto texts = card->node->GetComponentsInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->GetText() == "방어력:25%"; }));
    // 5.5 seconds after Init, past the five for which a stage boss card stays open. A click opens
    // it again, and a second click shuts it early.
    RunSeconds(4.5f);
    EXPECT_FALSE(isOpen());
    card->OnClickBossInfo();
    RunSeconds(4);
    EXPECT_TRUE(isOpen());
    card->OnClickBossInfo();
    RunSeconds(0.5f);
    EXPECT_FALSE(isOpen());

    Row<EnemyData> modeBoss = PutRow(EnemyData{.id = "60001", .attribute = "water", .profile_sprite = "-1"});
    card->Init(modeBoss);
    // Well past five seconds, and this card still stands open under the script's story mode.
    RunSeconds(8);
    EXPECT_TRUE(isOpen());

    card->EndTween();
    // In a plain stage the same boss must open no card, neither by Init nor by a click.
    script->mode = BattleMode::Stage;
    RunSeconds(0.5f);
    card->Init(modeBoss);
    card->OnClickBossInfo();
    RunSeconds(1);
    EXPECT_FALSE(isOpen());
}

TEST(FallBack, GoesOneWaveBackButNotOffTheRoad) {
    // Only a step across the edge of a stage needs the wave count of the one before: from wave 1
    // of 100005 back to wave 7 of 100004. The very first wave has nowhere to go and stays.
    PutRow(StageData{.id = "100004", .max_wave = 7});
    EXPECT_EQ(FallBackFrom({100005, 3}), (StageWave{100005, 2}));
    EXPECT_EQ(FallBackFrom({100005, 1}), (StageWave{100004, 7}));
    EXPECT_EQ(FallBackFrom({100001, 2}), (StageWave{100001, 1}));
    EXPECT_EQ(FallBackFrom({100001, 1}), (StageWave{100001, 1}));
}

// Gains that land together stack, the newest lowest, and no number of a hit on the enemy reaches them.
TEST_F(EnemySideTest, AKillsGainsStackClearOfTheDamageNumbers) {
    const Ref<EnemyInfo> enemy = StartStory();
    const auto gains = [this](const std::string& pool) {
        return canvas->Find(pool)->GetComponentsInChildren<GetGoldView>();
    };
    GetGoldView::ShowOnFirstFree(gains("GoldGains"), 100);
    RunSeconds(0.1f);
    GetGoldView::ShowOnFirstFree(gains("GoldGains"), 200);
    GetGoldView::ShowOnFirstFree(gains("EquipCoinGains"), 5);
    // The hits alternate between left and right, so numbers fly off to both sides. Twenty points
    // of damage do not get through the shield.
    for (int hit = 0; hit < 20; ++hit) {
        enemy->GetDamage(1, true, true, BaseCharacterInfo::GetEnemyDamageFramePos(enemy), E::Attribute::None,
                         hit % 2 == 0 ? E::Direction::Left : E::Direction::Right);
    }
    RunSeconds(0.6f);

    std::map<std::string, Rect> shown;
    std::vector<Rect> numbers;
    // Gains are told by their plus sign and damage numbers by the frame above them. Both are
    // brought into world space, as rectangles from different parents could not be compared
    // otherwise. The map is keyed by text, which is why the three amounts differ.
    for (const Ref<Text>& text : Node::Root().GetComponentsInChildren<Text>()) {
        if (!text->node->IsActive() || text->GetText().empty()) {
            continue;
        }
        if (text->GetText().starts_with("+")) {
            shown[text->GetText()] = text->node->WorldTransform().Apply(text->Bounds());
        } else if (text->node->GetComponentInParent<DamageFrameInfo>()) {
            numbers.push_back(text->node->WorldTransform().Apply(text->Bounds()));
        }
    }
    // Without these two counts the overlap loops below would pass on empty lists.
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_GE(numbers.size(), 20u);
    EXPECT_LT(shown["+200"].Center().y, shown["+100"].Center().y);
    EXPECT_TRUE(shown["+200"].Intersection(shown["+100"]).IsEmpty());
    for (const auto& [gain, place] : shown) {
        for (const Rect& number : numbers) {
            EXPECT_TRUE(place.Intersection(number).IsEmpty()) << gain;
        }
    }
}

}  // namespace
}  // namespace asteron
