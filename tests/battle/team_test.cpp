/*
 * Puts a team through a simulated fight against a target dummy and checks what it leaves behind:
 * hits landed, pooled health, skills, looks and object pools. The usual order is to change data
 * rows, make the team refresh from them, let some seconds run, and then look. The units hold
 * shares of one health pool, so several tests compare the team's maximum with the sum of those
 * shares. A Ref tests false once its object is destroyed, and that is how a kept unit or skill is
 * told from a replaced one.
 */
#include "battle/units/colleague_info.h"
#include "core/schema/rows/costumes.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "skills/framework/base_skill.h"
#include "tests/battle/fight_fixture.h"

namespace asteron {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class TeamTest : public FightTest {
protected:
    // Recomputes the pool's maximum from the units. The team keeps its own total in
    // characterTotalMaxHp, so a share that changes without the total shows up as a difference.
    BigInteger SumOfShares() const {
        BigInteger sum;
        for (const auto& unit : team->characterInfoList) {
            sum += unit->maxHp;
        }
        return sum;
    }

    /// The hero of the family "300" takes the grade of that data row, and the fight runs on.
    void BecomeGrade(const char* dataId, float seconds = 1) {
        // The row has to change before the refresh, which takes the new grade from it. The seconds
        // afterwards give replaced skills time to go away.
        GetRow<PlayerCharacterData>("300")->data_id = dataId;
        team->RefreshCharacterStat("300");
        RunSeconds(seconds);
    }
};

TEST_F(TeamTest, EveryColleagueLandsAHitEachTerm) {
    StartStage({"100"});
    // Family 2 becomes id "200" and family 13 becomes "1300"; each stands beside the hero "100" in
    // preset 0.
    for (int family = 2; family <= 13; ++family) {
        SetPreset(0, {"100", std::to_string(family * 100)});
        team->RefreshBattleCharacters(0);
        RunSeconds(1);
        // All attacks stop and three seconds pass, so that shots already under way land before the
        // list is cleared. The hits counted afterwards belong to the colleague at index 1, who
        // needs at least four in eight seconds.
        team->StopAttackAll();
        RunSeconds(3);
        dummy->hits.clear();

        team->characterInfoList[1]->StartAttack();
        RunSeconds(8);

        EXPECT_THAT(dummy->hits.size(), Ge(4)) << "family " << family;
    }
}

TEST_F(TeamTest, ASecondStartDoesNotDoubleTheAttacks) {
    StartStage({"100", "500"});
    RunSeconds(1);
    // The units are attacking already. Ten seconds should bring 24 to 27 hits from the two
    // together, while a second attack loop for each would bring about twice as many.
    team->StartAttack();
    dummy->hits.clear();

    RunSeconds(10);

    EXPECT_THAT(dummy->hits.size(), AllOf(Ge(19 + 5), Le(20 + 7)));
}

TEST_F(TeamTest, TheAutomaticPotionIsDrunkAtTenWholePercent) {
    StartStage({"100"});
    team->characterTotalMaxHp = 1000;
    account->potion_heal = 1;
    mode->isPotionAuto = true;

    // 110 of 1000 is eleven percent, so the potion stays untouched, and the bar stands at 60 + 614
    // * 0.11 = 127.54.
    team->SetCharacterTotalCurHp(110);
    EXPECT_NEAR(team->hpBarRectTr->AnchoredPosition().x, 60 + 614 * 0.11, 0.01);

    // 109 of 1000 is 10.9 percent, which counts as ten whole percent. The single potion is used,
    // the pool is full again and the bar is back at 60 + 614 = 674.
    team->GetDamage(1);
    EXPECT_EQ(team->CharacterTotalCurHp(), 1000);
    EXPECT_EQ(account->potion_heal, 0);
    EXPECT_FLOAT_EQ(team->hpBarRectTr->AnchoredPosition().x, 674);

    // No potion is left now, so damage beyond the pool empties it, and the team stays down until
    // Revive fills it.
    team->GetDamage(1500);
    EXPECT_TRUE(mode->isEmptyHealth);
    EXPECT_TRUE(team->emptyHealthTextObj->IsActive());

    team->Revive();
    EXPECT_EQ(team->CharacterTotalCurHp(), 1000);
    EXPECT_FALSE(mode->isEmptyHealth);
}

// No stage has been started, so the pool has no maximum. Setting 50 must read back as 0, and the
// bar must rest at its left end, 60, although there is nothing to divide by.
TEST_F(TeamTest, ATeamWithoutHealthShowsAnEmptyBar) {
    team->SetCharacterTotalCurHp(50);
    EXPECT_EQ(team->CharacterTotalCurHp(), 0);
    EXPECT_FLOAT_EQ(team->hpBarRectTr->AnchoredPosition().x, 60);
}

TEST_F(TeamTest, ASkillWithoutACoolDownIsReadyAgainAtTheNextStep) {
    PutRow(SkillData{.id = "300", .skill_json = R"({"key": "Plain"})", .cooltime = 0});
    StartStage({"100", "300"});
    const Ref<CharacterUIInfo> cell = team->characterInfoList[1]->characterUIInfo;
    cell->SetCurSp(0);

    // One short moment must be enough to go from 0 to ready. The upper bound of 200 catches a zero
    // cool-down that makes the value run away.
    RunSeconds(0.03f);

    EXPECT_THAT(cell->CurSp(), AllOf(Ge(100), Le(200)));
    EXPECT_TRUE(cell->onImage->node->IsActive());
}

TEST_F(TeamTest, AnEmptyPoolEndsTheGoldLandOnce) {
    mode->mode = BattleMode::GoldLand;
    // Four entries, one of them blank, give two units in this mode, and the first named one leads.
    SetPreset(2, {"200", "", "300", "400"});
    team->InitCharacter(E::GameMode::GoldLand);
    ASSERT_EQ(team->characterInfoList.size(), 2);
    EXPECT_EQ(team->mainCharacterInfo->id, "200");

    team->GetDamage(team->characterTotalMaxHp);
    // The second hit meets a pool that is already empty, and the refresh recomputes the stats.
    // Neither may report another defeat or refill the pool.
    team->GetDamage(5);
    team->RefreshCharacterStatAll();

    EXPECT_EQ(mode->defeats, 1);
    EXPECT_EQ(team->CharacterTotalCurHp(), 0);
}

TEST_F(TeamTest, APresetChangeKeepsThePoolsInUseAndTheSumOfHealth) {
    StartStage({"100", "900", "200", "300"});
    const Ref<BaseCharacterInfo> leader = team->mainCharacterInfo;
    RunSeconds(2.5f);

    // "100" and "300" stay, "500" joins, and "900" and "200" leave. The leader must be the same
    // object with its preset number updated, and the blank slot's cell must be hidden.
    SetPreset(4, {"100", "300", "", "", "500"});
    team->RefreshBattleCharacters(4);
    RunSeconds(4);

    EXPECT_TRUE(leader);
    EXPECT_EQ(leader->presetNum, 4);
    EXPECT_EQ(team->characterInfoList.size(), 3);
    EXPECT_EQ(team->characterTotalMaxHp, SumOfShares());
    EXPECT_FALSE(team->characterUIInfoList[2]->node->IsActive());
    const Ref<ObjectPoolContainer> pools = ObjectPoolContainer::Instance();
    EXPECT_TRUE(pools->ContainsKey("JaneProjectileInfo"));
    EXPECT_TRUE(pools->ContainsKey("FireHit"));
    EXPECT_FALSE(pools->ContainsKey("NankiProjectileInfo"));
}

TEST_F(TeamTest, ACostumeChangeDoesNotLetTheMaximumDrift) {
    StartStage({"100", "300"});
    const Row<PlayerCharacterData> hero = GetRow<PlayerCharacterData>("100");
    // The hero's row refers to the owned costume by its row id, "9"; that row in turn names the
    // look.
    PutRow(PlayerCostumeData{.id = "9", .costume_id = "RiZuru_2"});
    hero->costume_id = "9";
    // The level rises without a refresh, so the leader's share is out of date when the costume
    // changes. The total has to follow the share that the change recomputes.
    hero->hp_level = 50;

    team->ChangeCostume("RiZuru_2");

    EXPECT_EQ(team->mainCharacterInfo->costumeId, "RiZuru_2");
    EXPECT_EQ(team->characterTotalMaxHp, SumOfShares());
}

// The hero's costume id names an owned costume; one that the player does not own names no look.
TEST_F(TeamTest, ACostumeThatIsNotOwnedLeavesTheHeroItsOwnLook) {
    SetPreset(0, {"100", "400"});
    // No owned row has the id "lost", so the look falls back to the one in the hero's own data.
    GetRow<PlayerCharacterData>("400")->costume_id = "lost";
    team->InitCharacter(E::GameMode::Battle);

    const Ref<BaseCharacterInfo> unit = team->characterInfoList[1];
    EXPECT_EQ(unit->costumeId, GetRow<CharacterData>("400")->anim_controller_name);
    EXPECT_TRUE(unit->idleSpineMeshRenderer);
    EXPECT_TRUE(unit->isMeleeCharacter);
}

TEST_F(TeamTest, AGradeUpEndsTheOldSkillAndChangesTheLook) {
    PutRow(SkillData{.id = "300", .skill_json = R"({"key": "Plain"})", .cooltime = 10});
    StartStage({"100", "300"});
    const Ref<BaseCharacterInfo> unit = team->characterInfoList[1];
    const Ref<BaseSkill> oldSkill = unit->skill1.get();
    // A cast and a countdown of thirty seconds outlast the two seconds that follow, so only the
    // change of grade can have ended them.
    oldSkill->Cast(30.0f);
    oldSkill->StartSkillTime(30);

    BecomeGrade("301", 2);

    EXPECT_FALSE(oldSkill);
    EXPECT_FALSE(unit->IsCastingSkill());
    EXPECT_FALSE(unit->characterUIInfo->skillRemainTimeText->node->IsActive());
    EXPECT_EQ(unit->costumeId, "JaneSonata_2");
    EXPECT_EQ(team->characterTotalMaxHp, SumOfShares());
}

// A passive is taken away by "-1" and by data that names no skill; a missing row leaves the old one.
TEST_F(TeamTest, AGradeUpKeepsAPassiveWhoseNewRowIsMissingAndDropsOneThatIsGone) {
    PutRow(SkillData{.id = "3001", .skill_json = R"({"key": "Plain"})"});
    PutRow(SkillData{.id = "no skill", .skill_json = R"({"key": "HeroUnit"})"});
    GetRow<CharacterData>("300")->skill_b = "3001";
    GetRow<CharacterData>("300")->skill_c = "3001";
    GetRow<CharacterData>("301")->skill_b = "no such skill";
    StartStage({"100", "300"});
    const Ref<BaseCharacterInfo> unit = team->characterInfoList[1];
    // Going back to grade "300" at the end of a round restores the third skill, which the next
    // round needs in order to see it dropped again.
    for (const char* gone : {"-1", "no skill"}) {
        SCOPED_TRACE(gone);
        GetRow<CharacterData>("301")->skill_c = gone;
        const Ref<BaseSkill> kept = unit->skill2.get();
        const Ref<BaseSkill> dropped = unit->skill3.get();
        ASSERT_TRUE(dropped);

        BecomeGrade("301");
        EXPECT_TRUE(kept);
        EXPECT_EQ(unit->skill2.get(), kept.Get());
        EXPECT_FALSE(dropped);
        EXPECT_FALSE(unit->skill3);

        BecomeGrade("300");
    }
}

TEST_F(TeamTest, AGradeUpKeepsTheActiveSkillWhenTheNewRowHasNoneOrOneThatCannotBeRead) {
    PutRow(SkillData{.id = "300", .skill_json = R"({"key": "Plain"})", .cooltime = 10});
    PutRow(SkillData{.id = "blank", .cooltime = 10});
    PutRow(SkillData{.id = "no skill", .skill_json = R"({"key": "HeroUnit"})", .cooltime = 10});
    StartStage({"100", "300"});
    const Ref<BaseCharacterInfo> unit = team->characterInfoList[1];
    // Unlike a passive, the active skill also survives "-1". The other cases are a missing row, a
    // row without skill data and data that names no skill.
    for (const char* skillId : {"-1", "no such skill", "blank", "no skill"}) {
        SCOPED_TRACE(skillId);
        GetRow<CharacterData>("301")->skill_a = skillId;
        const Ref<BaseSkill> active = unit->skill1.get();
        ASSERT_TRUE(active);

        BecomeGrade("301");
        EXPECT_TRUE(active);
        EXPECT_EQ(unit->skill1.get(), active.Get());

        BecomeGrade("300");
        EXPECT_NE(unit->skill1.get(), active.Get()) << "the old grade's row has one of its own";
    }
}

TEST_F(TeamTest, AStoryGuestFightsInAFlurryUntilStopped) {
    mode->mode = BattleMode::Story;
    SetPreset(0, {"100", "300"});
    team->SetStoryBattleStartCharacterControllerList({"RiZuru", "JaneSonata"}).InitCharacter(E::GameMode::Story);
    // The second unit in the list has index 2, so an index here is not a position in the list.
    EXPECT_EQ(team->characterInfoList[1]->index, 2);
    RunSeconds(1);
    team->StopAttackAll();
    dummy->hits.clear();

    team->AddCharacter("500", 3);
    team->RefreshCharacterStatAll();
    RunSeconds(3);

    const auto guest = team->characterInfoList.back().As<ColleagueInfo>();
    // 300 * 0.04 + 1 = 13 times the base attack of 90, which is 1170.
    EXPECT_EQ(guest->attack, 90 * 13);  // 300 steps of 4 %
    EXPECT_EQ(team->CharacterTotalCurHp(), SumOfShares());
    EXPECT_THAT(dummy->hits.size(), AllOf(Ge(9), Le(12)));

    // Stopping must bring the guest home at once, with the figure shown and its animator running
    // again; no time passes before the checks.
    guest->StopAttack();
    EXPECT_EQ(guest->node->Position(), guest->HomePosition());
    EXPECT_TRUE(guest->idleSpineParentObj->IsActive() && guest->animator->IsEnabled());
}

// In a story the kicker fights in a flurry of frames in place of his figure, and his stun glow shows on those.
TEST_F(TeamTest, TheStunKickGlowShowsThroughAStoryFlurry) {
    mode->mode = BattleMode::Story;
    StartStage({"100"});
    team->AddCharacter("402", 3);
    const Ref<BaseCharacterInfo> kicker = team->characterInfoList.back();
    // A chance of 100 makes the kick's trigger certain, so the test does not depend on luck.
    kicker->skill3->attackTriggerPassiveList.at(0).per = 100;
    RunSeconds(3);

    ASSERT_FALSE(kicker->idleSpineParentObj->IsActiveSelf());
    ASSERT_TRUE(kicker->idleSpineParentObj->Find("SuBakDoKickEffect")->IsActiveSelf());
    bool isGlowSeen = false;
    // The glow under the figure is switched on itself but hidden by its inactive parent. IsActive
    // takes the parents into account, so one of the two bodies has to show it for real.
    for (const Ref<Node>& body : {kicker->idleSpineParentObj, kicker->spriteRenderer->node}) {
        const Ref<Node> glow = body->Find("SuBakDoKickEffect");
        isGlowSeen = isGlowSeen || (glow && glow->IsActive());
    }
    EXPECT_TRUE(isGlowSeen);
}

TEST_F(TeamTest, AStoryGuestShowsItsCellOnlyWithAnActiveSkill) {
    mode->mode = BattleMode::Story;
    StartStage({"100"});
    // Without an active skill the cell has nothing to show, so "500" is the hidden case and "700"
    // the shown one.
    GetRow<CharacterData>("500")->skill_a = "-1";
    for (const auto& [guestId, isShown] : {std::pair("500", false), {"700", true}}) {
        SCOPED_TRACE(guestId);
        team->AddCharacter(guestId, 3);
        const Ref<BaseCharacterInfo> guest = team->characterInfoList.back();
        EXPECT_EQ(guest->characterUIInfo->node->IsActiveSelf(), isShown);
        EXPECT_EQ(static_cast<bool>(guest->skill1), isShown);
    }
}

}  // namespace
}  // namespace asteron
