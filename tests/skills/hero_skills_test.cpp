/*
 * Plays the heroes' real skills against a dummy that records what reaches it, and then as PvP
 * replays. In the stage tests Field() puts a hero in place, quiet and with cleared records, so
 * that what is recorded afterwards comes from the skill under test. The replay tests build a Duel
 * of Fighters instead, hand a skill a prepared flow and compare the changes that arrive. Time
 * advances only through RunSeconds and RunFrames, so durations are measured in fixed steps.
 */
#include "battle/fever/fever_manager.h"
#include "battle/units/pvp_unit.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/component_type.h"
#include "skills/framework/projectile_info.h"
#include "skills/framework/skill_factory.h"
#include "stage/enemies/base_enemy_manager.h"
#include "tests/battle/fight_fixture.h"

namespace asteron {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

/// A dummy that also notes the shares of shield and health that are cut from it.
struct CutDummy : Dummy {
    // Both overrides write into one list in the order of the calls, and neither passes the cut on
    // to the base class.
    void RemoveShieldPer(int percent, Vector2) override { cuts.push_back(static_cast<float>(percent)); }
    void RemoveHpPer(float percent, Vector2) override { cuts.push_back(percent); }

    std::vector<float> cuts;
};

class HeroSkillsTest : public FightTest {
protected:
    // The canvas comes first because Place() puts its widgets under it, and the enemy is swapped
    // for the recording one before the stage starts. The enemy needs some health to count as
    // alive.
    HeroSkillsTest() {
        canvas->AddComponent<Canvas>();
        for (const std::string pool : {"BlueHit", "RedHit"}) {
            ObjectPoolContainer::Instance()->CreateObjectPool(pool, Prefab::Load("Prefabs/Battle/" + pool), 1);
        }
        Place<BaseEnemyManager>("EnemySide");
        for (Ref<CharacterUIInfo>& cell : team->characterUIInfoList) {
            cell = Place<CharacterUIInfo>("HeroCell");
        }
        mode->enemy = enemy = Add<CutDummy>();
        enemy->curHp = 1;
        StartStage({"100"});
    }

    template <class T>
    Ref<T> Place(const std::string& widget) {
        return Prefab::Load("Widgets/Battle/" + widget).Instantiate<T>(canvas);
    }

    /// Leaves that hero standing still beside the main one, with hits that are never critical.
    Ref<BaseCharacterInfo> Field(const std::string& id) {
        // Ids below 200 belong to the main hero, who stands alone; any other hero is fielded next
        // to "100" and is therefore the last in the list in both cases.
        const bool isMain = std::stoi(id) < 200;
        SetPreset(0, isMain ? std::vector{id} : std::vector<std::string>{"100", id});
        team->RefreshBattleCharacters(0);
        RunSeconds(1);
        team->StopAttackAll();
        // Gives shots and movements that began before the stop time to finish; their hits are then
        // cleared below.
        RunSeconds(2);
        enemy->hits.clear();
        enemy->cuts.clear();
        team->characterInfoList.back()->criticalPer = 0;
        return team->characterInfoList.back();
    }

    // Advances the game until the cast is over and returns the time it took. The limit of 1000
    // frames keeps a skill that never ends from hanging the test; the result is then too long for
    // the callers that check it.
    static float SecondsUntilDone(const Ref<BaseCharacterInfo>& hero) {
        int frames = 0;
        for (; hero->IsCastingSkill() && frames < 1000; ++frames) {
            RunFrames();
        }
        return static_cast<float>(frames) * Time::kFixedDelta;
    }

    // Raises the chance of the first attack passive to 100%, so a single trigger is enough. at()
    // throws when the hero has no such passive, as with a grade that has not unlocked it.
    static void MakeCertain(const Ref<BaseCharacterInfo>& hero) {
        hero->skill3->attackTriggerPassiveList.at(0).per = 100;
    }

    void Hurt(const Ref<BaseCharacterInfo>& hero) {
        hero->GetDamage(1, false, false, {}, E::Attribute::None, E::Direction::Left);
    }

    // Compares with the slot for the hero's place in the team, allowing a small distance for
    // rounding in the movement.
    static bool IsHome(const Ref<BaseCharacterInfo>& hero) {
        return (hero->node->Position() - BaseCharacterInfo::playerDefaultPosArray.at(hero->index)).Length() < 0.01f;
    }

    Ref<Node> canvas = Node::Create("Canvas");
    Ref<CutDummy> enemy;
};

TEST_F(HeroSkillsTest, EachActiveSkillTakesItsTimeLandsItsHitsAndHandsTheHeroBack) {
    struct Case {
        std::string hero;
        float minSeconds, maxSeconds;
        size_t minHits, maxHits;
        std::string buff = {};
    };
    // Durations and hit counts are ranges where runs may differ: hero 200 may take 7 to 8.8
    // seconds and land 4 or 5 hits, while hero 400 must land exactly 12. The buff named last, if
    // there is one, has to be present when the cast ends.
    for (const Case& skill : std::vector<Case>{{"100", 2.3f, 2.45f, 50, 51},
                                               {"200", 7, 8.8f, 4, 5},
                                               {"300", 3.45f, 3.55f, 13, 15},
                                               {"400", 1.6f, 1.9f, 12, 12, "BuffGetDamageIncSuBakDo"},
                                               {"500", 2, 2.1f, 0, 0, "BuffImmunePerfectHide"},
                                               {"600", 1.9f, 2.05f, 0, 0},
                                               {"700", 2.05f, 2.2f, 0, 0},
                                               {"800", 2, 2.1f, 0, 0, "BuffGetDamageDecDrawShield"},
                                               {"900", 8, 8.05f, 4, 6, "BuffGetDamageIncBlackMirror"},
                                               {"1000", 3.25f, 3.55f, 15, 16, "BuffCritChanceIncSupportingFire"},
                                               {"1100", 1.95f, 2.05f, 10, 10},
                                               {"1200", 1, 1.1f, 0, 0},
                                               {"1300", 1.95f, 2.05f, 10, 10}}) {
        SCOPED_TRACE(skill.hero);
        const Ref<BaseCharacterInfo> hero = Field(skill.hero);
        // Attacking has to be switched on again after Field() stopped it, since the second half of
        // the loop checks that the ordinary attacks resume after the skill.
        hero->StartAttack();
        hero->skill1->Cast();
        EXPECT_THAT(SecondsUntilDone(hero), AllOf(Ge(skill.minSeconds), Le(skill.maxSeconds)));
        EXPECT_THAT(enemy->hits.size(), AllOf(Ge(skill.minHits), Le(skill.maxHits)));
        // The table does not say who carries the buff, so either side will do.
        EXPECT_TRUE(skill.buff.empty() || hero->FindBuff(skill.buff) || enemy->FindBuff(skill.buff));
        EXPECT_TRUE(hero->shadowObj->IsActive());
        EXPECT_EQ(hero->node->Scale(), (Vector2{1, 1}));
        EXPECT_EQ(IsHome(hero), skill.hero != "200");  // he returns with his next attack

        // Leaves three seconds for late hits of the skill, then counts ordinary attacks over 15
        // seconds. The main hero strikes more often and has a wider range than a colleague.
        RunSeconds(3);
        enemy->hits.clear();
        RunSeconds(15);
        const bool isMain = skill.hero == "100";
        EXPECT_THAT(enemy->hits.size(), isMain ? AllOf(Ge(14u), Le(32u)) : AllOf(Ge(8u), Le(12u)));
    }
}

TEST_F(HeroSkillsTest, ASkillThatIsBrokenOffDealsNoMoreAndLeavesTheHeroStill) {
    for (const std::string id : {"100", "400", "600", "700", "1100", "1300"}) {
        SCOPED_TRACE(id);
        const Ref<BaseCharacterInfo> hero = Field(id);
        hero->skill1->Cast();
        // 0.7 seconds is before the normal end of these casts, the shortest of which takes 1.6
        // seconds or more in the table above.
        RunSeconds(0.7f);
        hero->skill1->Stop();
        // Hits landed before the stop are allowed; the count must simply not grow in the four
        // seconds after it.
        const size_t hits = enemy->hits.size();
        RunSeconds(4);
        EXPECT_EQ(enemy->hits.size(), hits);
        EXPECT_TRUE(enemy->cuts.empty());
        EXPECT_TRUE(IsHome(hero));
        EXPECT_EQ(hero->node->Scale(), (Vector2{1, 1}));
        EXPECT_EQ(hero->animator->State(), "Idle");
    }
}

// ThrashPunch hands its hero straight to his attacks, and a broken-off barrage leaves its gunner in his firing pose.
TEST_F(HeroSkillsTest, SomeSkillsLeaveTheirHeroOutOfIdleAsTheyEnd) {
    const Ref<BaseCharacterInfo> puncher = Field("100");
    puncher->skill1->Cast();
    // Called for the waiting alone; the returned time does not matter here.
    SecondsUntilDone(puncher);
    EXPECT_NE(puncher->animator->State(), "Idle");

    const Ref<BaseCharacterInfo> gunner = Field("1000");
    gunner->skill1->Cast();
    RunSeconds(0.7f);
    gunner->skill1->Stop();
    EXPECT_NE(gunner->animator->State(), "Idle");
    // A cast that runs to its end brings the gunner back to Idle, even though the one before it
    // was broken off.
    gunner->skill1->Cast();
    SecondsUntilDone(gunner);
    EXPECT_EQ(gunner->animator->State(), "Idle");
}

TEST_F(HeroSkillsTest, TheStunKickGlowTiltsWithTheBody) {
    const Ref<BaseCharacterInfo> hero = Field("402");
    MakeCertain(hero);
    hero->SkillTriggerCheck(SkillTrigger::kAttack);
    const Ref<Node> glow = hero->idleSpineParentObj->Find("SuBakDoKickEffect");
    ASSERT_TRUE(glow && glow->IsActive());
    // Copied before the body turns. Turning the parent moves the glow only if it is attached to
    // the body, and the 0.5 threshold keeps a tiny drift from passing as a tilt.
    const Vector3 upright = glow->Position();
    hero->idleSpineParentObj->SetRotation(27);
    EXPECT_GT((glow->Position() - upright).Length(), 0.5f);
}

TEST_F(HeroSkillsTest, SkillsAndShotsEndWithoutAnEnemyAndOutliveTheirHero) {
    for (int id = 202; id <= 1302; id += 100) {
        SCOPED_TRACE(id);
        // Two endings are tried for the hero: staying with no enemy to aim at, and being replaced
        // while shots are under way and the cast has barely begun.
        for (const bool leaves : {false, true}) {
            // Set before Field(), which clears the records through the fixture's own enemy
            // reference and so works while the mode has none.
            mode->enemy = leaves ? enemy : nullptr;
            const Ref<BaseCharacterInfo> hero = Field(std::to_string(id));
            hero->ShootProjectile();
            hero->skill1->Cast();
            if (leaves) {
                RunSeconds(0.1f);
                hero->ShootProjectile();
                // Fields hero 100 alone, which takes the caster out of the team.
                Field("100");
            } else {
                EXPECT_LT(SecondsUntilDone(hero), 9);
                // Ordinary attacks are stopped so that no new shot is in the air when the search
                // below runs.
                hero->StopAttack();
            }
            RunSeconds(4);
            // Pooled shots stay in the tree after use, so an ended shot is recognised by being
            // inactive, not by being gone.
            for (const Ref<ProjectileInfo>& shot : Node::Root().GetComponentsInChildren<ProjectileInfo>()) {
                EXPECT_FALSE(shot->node->IsActive()) << shot->node->Name();
            }
        }
    }
}

TEST_F(HeroSkillsTest, AGradeUpInTheMiddleOfACastTakesTheSkillsEffectsAway) {
    const Ref<BaseCharacterInfo> hero = Field("1100");
    hero->skill1->Cast();
    RunSeconds(1.2f);
    const Ref<Node> lance = hero->node->Find("IceLance");
    ASSERT_TRUE(lance);

    // The row is changed first, because the refresh reads the hero's new grade from it.
    GetRow<PlayerCharacterData>("1100")->data_id = "1101";
    team->RefreshCharacterStat("1100");
    RunSeconds(1);

    // A Ref turns false once its node is destroyed, so this shows that the lance was removed and
    // not just hidden.
    EXPECT_FALSE(lance);
    EXPECT_FALSE(hero->IsCastingSkill());
    EXPECT_TRUE(IsHome(hero));
}

TEST_F(HeroSkillsTest, AHeroWhoCastsWhileRunningInEndsOnTheSlot) {
    // Sets the team up without Field(), which would wait until the hero had arrived. Cast at once,
    // the skill starts away from the slot but must still finish on it.
    SetPreset(0, {"100", "400"});
    team->RefreshBattleCharacters(0);
    const Ref<BaseCharacterInfo> hero = team->characterInfoList.back();
    hero->skill1->Cast();
    SecondsUntilDone(hero);
    EXPECT_TRUE(IsHome(hero));
}

TEST_F(HeroSkillsTest, AColleagueAttacksAgainAfterThrashPunchDuringFever) {
    // Lends hero 400 the main hero's skill. This has to happen before Field(), so that the fielded
    // hero is built with it.
    GetRow<CharacterData>("400")->skill_a = "100";
    const Ref<BaseCharacterInfo> hero = Field("400");
    Place<FeverManager>("FeverGauge")->isFeverTime = true;
    hero->skill1->Cast();
    SecondsUntilDone(hero);
    // Drops the hits of the skill itself, so that whatever arrives in the next two seconds is an
    // ordinary attack.
    enemy->hits.clear();
    RunSeconds(2);
    EXPECT_FALSE(enemy->hits.empty());
}

TEST_F(HeroSkillsTest, TriggeredPassivesAnswerAnAttack) {
    struct Case {
        std::string hero;
        size_t hits;
        std::string buff = {};
    };
    for (const Case& passive : std::vector<Case>{{"102", 5},
                                                 {"202", 3},
                                                 {"1102", 5},
                                                 {"402", 0, "BuffStunVoRaziVodAttack"},
                                                 {"1002", 0, "BuffGetCritDamageIncWeakPoint"},
                                                 {"1302", 0, "BuffGetDamageIncIvanPortal"}}) {
        SCOPED_TRACE(passive.hero);
        const Ref<BaseCharacterInfo> hero = Field(passive.hero);
        MakeCertain(hero);
        // Being hit must not set off a passive meant for attacks. If it did, hero 102 would land
        // 10 hits instead of 5.
        hero->SkillTriggerCheck(SkillTrigger::kGetDamage);
        hero->SkillTriggerCheck(SkillTrigger::kAttack);
        RunSeconds(1);
        EXPECT_EQ(enemy->hits.size(), passive.hits);
        EXPECT_EQ(static_cast<bool>(enemy->FindBuff(passive.buff)), !passive.buff.empty());
    }

    // The last case was the portal, already open for about one second. It must still stand at 9.8
    // seconds and be gone at 10.8, which brackets a duration of 10 seconds, and its mark on the
    // enemy has to go with it.
    RunSeconds(8.8f);
    EXPECT_TRUE(Node::Root().Find("IvanPortalEffect"));
    RunSeconds(1);
    EXPECT_FALSE(Node::Root().Find("IvanPortalEffect"));
    EXPECT_TRUE(enemy->buffList.empty());
}

TEST_F(HeroSkillsTest, DoVoHealsTheTeam) {
    const Ref<BaseCharacterInfo> hero = Field("502");
    MakeCertain(hero);
    // Starting from almost no health leaves room for the whole heal and makes the health
    // afterwards practically equal to the amount healed.
    team->SetCharacterTotalCurHp(1);
    hero->SkillTriggerCheck(SkillTrigger::kAttack);
    // BigInteger division drops fractions, so the ratio is scaled by 1000 first: 40 thousandths
    // are the 4% in the label.
    EXPECT_NEAR((team->CharacterTotalCurHp() * 1000 / team->characterTotalMaxHp).ToDouble(), 40, 1);
    EXPECT_EQ(Node::Root().Find("RecoveryHpEffect")->GetComponentInChildren<Text>()->GetText(), "HP +4%");
}

TEST_F(HeroSkillsTest, ABurnDealsItsWholeTotalEvenAfterItsHeroHasLeft) {
    const Ref<BaseCharacterInfo> hero = Field("302");
    MakeCertain(hero);
    hero->ShootProjectile();
    RunSeconds(1.5f);
    // The stone has struck but the first burn tick is still to come, so the single hit recorded is
    // the stone's own.
    ASSERT_EQ(enemy->hits.size(), 1u);
    // The burn lasts four seconds, so a tick is a quarter of its total. At 300 thousandths of the
    // stone's hit per tick, the whole burn is worth 120% of it.
    const BigInteger tick = enemy->FindBuff("BuffDotDamageFireStone")->dotTotalDamage / 4;
    EXPECT_NEAR((tick * 1000 / enemy->hits.front()).ToDouble(), 300, 1);

    enemy->hits.clear();
    SetPreset(0, {"100"});
    // The hero who lit the burn leaves before its first tick; all four ticks must still arrive at
    // the strength fixed when it was cast.
    team->RefreshBattleCharacters(0);
    RunSeconds(5);
    EXPECT_THAT(enemy->hits, ElementsAre(tick, tick, tick, tick));
    EXPECT_TRUE(enemy->buffList.empty());
}

TEST_F(HeroSkillsTest, ABurnTicksOnceForEachSecondOfAnyLength) {
    const Ref<BaseCharacterInfo> hero = Field("100");
    for (int seconds = 0; seconds <= 12; ++seconds) {
        enemy->hits.clear();
        const Ref<BaseBuff> burn = ComponentType::Find("BuffDotDamage")->AddTo(*enemy->node).As<BaseBuff>();
        // The total grows with the duration, so a tick is worth 250 throughout: 3 seconds carry
        // 750 and give three ticks. A burn of zero seconds deals nothing and still has to remove
        // itself.
        burn->SetTarget(enemy)
            .SetAttacker(hero)
            .SetBuffTime(static_cast<float>(seconds))
            .SetDotTotalDamage(seconds * 250)
            .Cast();
        RunSeconds(static_cast<float>(seconds) + 1.5f);
        EXPECT_EQ(enemy->hits, std::vector<BigInteger>(seconds, 250));
        EXPECT_FALSE(burn);
    }
}

TEST_F(HeroSkillsTest, TheStoneCountFollowsTheFloatThatIsCountedDown) {
    const Ref<BaseCharacterInfo> hero = Field("300");
    // These are exact counts and not a plain five per second: 2 and 3 seconds give 10 and 15, but
    // 1 and 5 seconds give 6 and 26, one more than the product. Replacing the countdown with a
    // multiplication would change them.
    for (const auto [seconds, stones] : {std::pair{0.0f, 0u}, {1.0f, 6u}, {2.0f, 10u}, {3.0f, 15u}, {5.0f, 26u}}) {
        SCOPED_TRACE(seconds);
        enemy->hits.clear();
        hero->skill1->skillStruct.act_time = seconds;
        hero->skill1->Cast();
        SecondsUntilDone(hero);
        // Ordinary attacks would add hits of their own, so they are stopped before the last stones
        // are given two seconds to land.
        hero->StopAttack();
        RunSeconds(2);
        EXPECT_EQ(enemy->hits.size(), stones);
    }
}

TEST_F(HeroSkillsTest, AStoneThatFliesUpwardEndsWhereItIs) {
    const Ref<BaseCharacterInfo> hero = Field("300");
    mode->enemy = nullptr;
    // Puts the hero far below the usual position with no enemy to aim at, so that the stone's way
    // leads upward. It must still end within three seconds.
    hero->node->SetPosition({0, -20});
    hero->ShootProjectile();
    RunSeconds(3);
    for (const Ref<ProjectileInfo>& shot : Node::Root().GetComponentsInChildren<ProjectileInfo>()) {
        EXPECT_FALSE(shot->node->IsActive());
    }
}

TEST_F(HeroSkillsTest, MaximCountsEnemyHitsButNotHisOwnBloodrage) {
    // The fielded hero starts with no stacks; the two hits that follow are the first ones counted.
    const Ref<BaseCharacterInfo> hero = Field("702");
    Hurt(hero);
    Hurt(hero);
    const Ref<BaseBuff> rage = hero->FindBuff("BuffDamageIncBloodrage");
    EXPECT_EQ(rage->buffUIInfo->overlapText->GetText(), "2");

    const BigInteger health = team->CharacterTotalCurHp();
    RunSeconds(3.5f);
    // The buff drains the hero himself: 60 thousandths, or 6% of his maximum health, in 3.5
    // seconds. This loss must not count as a hit, so the stacks stay at two.
    EXPECT_NEAR(((health - team->CharacterTotalCurHp()) * 1000 / hero->maxHp).ToDouble(), 60, 1);
    EXPECT_EQ(rage->curOverlap, 2);

    // The number of hits taken before each of three casts. The first uses the two stacks from
    // above and cuts 2 x 3 = 6%, the second finds the stacks spent and cuts 0, and the third has
    // taken 11 hits but is held to 30%, the worth of ten stacks.
    for (const int hitsTaken : {0, 0, 11}) {
        for (int hit = 0; hit < hitsTaken; ++hit) {
            Hurt(hero);
        }
        hero->skill1->Cast();
        SecondsUntilDone(hero);
    }
    EXPECT_THAT(enemy->cuts, ElementsAre(6, 0, 30));
}

TEST_F(HeroSkillsTest, NankiStacksSoulsUpToTheLimit) {
    const Ref<BaseCharacterInfo> hero = Field("902");
    // Two kills more than the limit, so the shown count must stop at 10 and not reach 12.
    for (int kill = 0; kill < 12; ++kill) {
        hero->SkillTriggerCheck(SkillTrigger::kEnemyDead);
    }
    const Ref<BuffUIInfo> icon = hero->FindBuff("BuffDamageIncDrainSoul")->buffUIInfo;
    EXPECT_EQ(icon->overlapText->GetText(), "10");
    RunSeconds(16);
    // The icon's Ref is false once the buff has taken its icon away; the aura on the hero must go
    // as well.
    EXPECT_FALSE(icon);
    EXPECT_FALSE(hero->node->Find("DrainSoulAuraEffect"));
}

TEST_F(HeroSkillsTest, EverySampleSkillHasAClassAnIconAndADescriptionWithItsNumbers) {
    std::map<std::string, std::string> texts;
    for (const Row<SkillData>& row : AllRows<SkillData>()) {
        const std::shared_ptr<BaseSkill> skill = SkillFactory::CreateFromRow(row->id);
        // The text comes from a skill newly created from the key alone, so it can draw only on the
        // row and the struct passed in, not on anything set up when the first skill was built.
        const std::string text = texts[row->id] =
            SkillFactory::Create(skill->skillStruct.key)->GetSkillDescText(*row, skill->skillStruct);
        // The leading space matters: " 0%" finds a number that was left at zero, while "10%" or
        // "100%" does not match.
        EXPECT_THAT(text, AllOf(HasSubstr("%"), Not(HasSubstr(" 0%")), Not(HasSubstr(" 0초")))) << row->id;
        EXPECT_TRUE(Sprite::TryFind("SkillUI/" + row->icon_name)) << row->id;
    }
    EXPECT_EQ(texts.size(), 39u);
    EXPECT_THAT(texts["302"], AllOf(HasSubstr("35% 확률"), HasSubstr("4초"), HasSubstr("120%")));
    EXPECT_THAT(texts["600"], HasSubstr("35~50%(랜덤)"));
    EXPECT_THAT(texts["900"], AllOf(HasSubstr("8초 동안 공격이 260~300%"), HasSubstr("3초 동안 대미지를 20%")));
}

/// A fighter that notes every hit and heal.
struct Fighter : PvPUnit {
    // Prepares just what a replay touches: parts, costume, a projectile pool and the two marks.
    // The marks start hidden, so one that is still active after a replay was left on by the skill.
    void SetUp(const CharacterData& row) {
        id = row.id;
        curHp = 1;
        FindParts();
        SetCostume("");
        CreateProjectilePool(row.projectile_name);
        attackerMarkObj = Node::Create("Mark", node);
        targetMarkObj = Node::Create("Mark", node);
        attackerMarkObj->SetActive(false);
        targetMarkObj->SetActive(false);
    }

    // Damage is noted as negative and healing as positive, in order of arrival. Health itself is
    // not changed, so a fighter cannot fall in the middle of a replay.
    void GetDamage(const BigInteger& damage) override { changes.push_back(-damage); }
    void RecoveryHp(const BigInteger& amount) override { changes.push_back(amount); }

    std::vector<BigInteger> changes;
};

struct Duel : ModeController {
    BattleMode Mode() const override { return BattleMode::PvP; }
    // at() throws for a side that nobody has joined, so both teams need a fighter before a skill
    // asks for them.
    std::vector<Ref<PvPUnit>> PvPUnits(E::PvPTeam team) const override { return sides.at(team); }

    Ref<Fighter> Join(E::PvPTeam team, const std::string& characterId) {
        const auto fighter = Prefab::Load("Prefabs/Battle/Character").Instantiate()->AddComponent<Fighter>();
        // The position is the side's size before the fighter is added, which makes it the index in
        // the list: the first to join stands at 0, the next at 1.
        fighter->SetPvPTeam(team).SetPvPPos(static_cast<int>(sides[team].size()));
        fighter->SetUp(*GetRow<CharacterData>(characterId));
        sides[team].emplace_back(fighter);
        return fighter;
    }

    std::map<E::PvPTeam, std::vector<Ref<PvPUnit>>> sides;
};

TEST_F(HeroSkillsTest, EveryReplayAppliesItsTurnExactlyOnce) {
    using enum E::PvPTeam;
    Field("100");
    // Adds a skill whose key has no class of its own, so that the plain skill's replay is covered
    // by the same loop.
    PutRow(SkillData{.id = "1400", .skill_json = R"({"key":"Unknown"})"});
    for (int skillId = 100; skillId <= 1400; skillId += 100) {
        for (const int hitCount : {0, 3, 14}) {
            SCOPED_TRACE(fmt::format("skill {} with {} hits", skillId, hitCount));
            const Ref<Duel> duel = Add<Duel>();
            // The added skill 1400 has no hero to go with it, so hero 1300 casts it.
            const Ref<Fighter> actor = duel->Join(Enemy, std::to_string(std::min(skillId, 1300)));
            const Ref<Fighter> bystander = duel->Join(Player, "100");
            // Second to join on this side, hence index 1, the target of the flow. The bystander at
            // index 0 receives the splash.
            const Ref<Fighter> target = duel->Join(Player, "100");
            actor->skill1 = SkillFactory::CreateFromRow(std::to_string(skillId), actor);

            // Heals 7 on the actor's own side at index 0, which is the actor. Main hits, splash
            // and heal each go to a different fighter, so their lists can be checked separately.
            S::PvPFlowStruct flow{.team = Enemy, .targetIndex = 1, .healList = {{7, Enemy, 0}}};
            flow.splashDamageList.assign(4, {.damage = 5, .team = Player, .targetIndex = 0});
            std::vector<BigInteger> losses;
            // The hits are worth 1, 2, 3 and so on, so a lost, repeated or swapped hit shows in
            // the list: three hits must give -1, -2, -3.
            for (int hit = 1; hit <= hitCount; ++hit) {
                flow.damageList.push_back({hit});
                losses.emplace_back(-hit);
            }
            // Counts inactive shots as well, so the number rises only when the pool had to create
            // another one.
            const auto shotsMade = [&] {
                return std::ranges::count_if(
                    Node::Root().GetComponentsInChildren<ProjectileInfo>(),
                    [&](const auto& shot) { return shot->node->Name() == actor->projectileName; });
            };
            const auto shotsBefore = shotsMade();
            actor->skill1->Cast(flow);
            // Many hits get a fixed four seconds; otherwise the skill's own PvP time plus a short
            // margin must be enough for everything to arrive.
            RunSeconds(hitCount > 12 ? 4 : actor->skill1->GetPvPSkillTime() + 0.44f);

            // A projectile without a shot of its own goes back to its pool at once, so the pool never has to grow.
            if (skillId != 200) {
                EXPECT_EQ(shotsMade(), shotsBefore);
            }

            EXPECT_EQ(target->changes, losses);
            EXPECT_THAT(bystander->changes, ElementsAre(-5, -5, -5, -5));
            EXPECT_THAT(actor->changes, ElementsAre(7));
            // After its turn a replay has to switch off the marks, bring the actor back to the
            // base position and leave him in Idle, ready for the next flow.
            EXPECT_FALSE(actor->attackerMarkObj->IsActive() || target->targetMarkObj->IsActive());
            EXPECT_EQ(actor->node->Position().Flat(), BaseSkill::GetBasePos(flow).Flat());
            EXPECT_EQ(actor->animator->State(), "Idle");
        }
    }
}

TEST_F(HeroSkillsTest, TheReplaysOfTheDanceTheDiveAndTheSmashLandTheirHitsWithoutAHitEffect) {
    using enum E::PvPTeam;
    Field("100");
    for (const auto& [skillId, effect] :
         {std::pair{"400", "SuBakDoHitEffect"}, {"700", "FastHungryHitEffect"}, {"600", "KetchupSmashHitEffect"}}) {
        SCOPED_TRACE(skillId);
        const Ref<Duel> duel = Add<Duel>();
        const Ref<Fighter> actor = duel->Join(Enemy, skillId);
        const Ref<Fighter> target = duel->Join(Player, "100");
        actor->skill1 = SkillFactory::CreateFromRow(skillId, actor);
        // Walks the whole tree below a node and counts visible nodes with the effect's name. It is
        // a std::function because a lambda held by auto could not call itself by name here.
        const std::function<int(const Node&)> shown = [&](const Node& parent) {
            int count = 0;
            for (const Ref<Node>& child : parent.Children()) {
                count += (child->IsActive() && child->Name() == effect) + shown(*child);
            }
            return count;
        };

        actor->skill1->Cast(S::PvPFlowStruct{.team = Enemy, .targetIndex = 0, .damageList = {{1}, {2}}});
        int effects = 0;
        // Looks after every frame, since an effect that flashed up and vanished would be missed by
        // a single check at the end.
        for (float seconds = 0; seconds < actor->skill1->GetPvPSkillTime() + 0.44f; seconds += Time::kFixedDelta) {
            RunFrames();
            effects += shown(Node::Root());
        }
        EXPECT_EQ(effects, 0);
        EXPECT_THAT(target->changes, ElementsAre(-1, -2));
    }
}

TEST_F(HeroSkillsTest, KetchupSmashAndLightPunchHaveTheirOwnPvPDamage) {
    // With 1000 attack against 90% defence and 100,000 health, it is easy to see what a result is
    // based on. Skill 900 is the ordinary case: its 260 to 300% of attack is 2600 to 3000, of
    // which the defence leaves 260 to 300.
    const S::PvPCharacterStruct caster{.attack = 1000};
    S::PvPCharacterStruct target{.maxHp = 100'000, .defPer = 90};
    const auto totalOf = [&](const std::string& skillId) {
        BigInteger total;
        SkillFactory::CreateFromRow(skillId)->GetPvPDamageStruct(caster, target, total);
        return total.ToDouble();
    };
    // Up to 24,000 is far beyond what 900 reaches with the same attack, so this damage has another
    // basis. Skill 200 below stays in the thousands despite the defence.
    EXPECT_THAT(totalOf("600"), AllOf(Ge(18'000), Le(24'000)));
    EXPECT_THAT(totalOf("200"), AllOf(Ge(2600), Le(3000)));
    EXPECT_THAT(totalOf("900"), AllOf(Ge(250), Le(300)));

    // The target is captured by reference, so totalOf sees the added buff. Immunity must bring
    // even this skill's special damage down to zero.
    target.buffList.push_back({.type = E::BuffType::Immune});
    EXPECT_EQ(totalOf("600"), 0);
}

}  // namespace
}  // namespace asteron
