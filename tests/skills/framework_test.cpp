/*
 * Exercises the base skill with a small timed buff instead of the heroes' own classes. The fixture
 * fields three heroes against a dummy, and one shared skill casts buffs that Buff() describes. The
 * tests follow those buffs through targeting, stacking, expiry by time or turns and the hero's
 * cell, then check the PvP numbers and the factory.
 */
#include "engine/layout/describe.h"
#include "skills/framework/skill_extension.h"
#include "skills/framework/skill_factory.h"
#include "tests/battle/fight_fixture.h"

namespace asteron {

// A buff without an effect of its own. Outside PvP it starts its clock on every cast, which also
// restarts it on a recast; in PvP it leaves its end to the turn count.
class TimedTestBuff : public BaseBuff {
    COMPONENT(TimedTestBuff, BaseBuff);

    void Cast() override {
        BaseBuff::Cast();
        if (!isPvPMode) {
            StartBuffTime(buffTime);
        }
    }
};

DESCRIBE(TimedTestBuff) {}

namespace {

class SkillFrameworkTest : public FightTest {
protected:
    SkillFrameworkTest() {
        StartStage({"100", "200", "300"});  // water, nature, fire
        skill.SetAttacker(team->mainCharacterInfo);
    }

    // The key is the target's name, so buffs for different targets do not stack with one another
    // and can be found separately on a unit.
    static S::SkillBuffStruct Buff(E::Target target) {
        return {.key = EnumName(target),
                .script = "TimedTestBuff",
                .target = target,
                .act_time = 2,
                .act_turn = 2,
                .buff_value = 0.25f,
                .overlap = 3};
    }

    BaseSkill skill;
};

TEST_F(SkillFrameworkTest, BuffsReachTheirTargets) {
    using enum E::Target;
    const auto& heroes = team->characterInfoList;
    // A pattern reads as first, second and third hero, then the enemy: "-xx-" means the two heroes
    // other than the attacker, who is the main character.
    for (const auto& [target, expected] : {std::pair{Player, "x---"},
                                           {Enemy, "---x"},
                                           {PlayerAll, "xxx-"},
                                           {PlayerAllExceptMe, "-xx-"},
                                           {NaturePlayerAll, "-x--"},
                                           {FirePlayerAll, "----"}}) {
        // Buffs of earlier rounds are still in place, but they carry other keys and do not show up
        // in this round's pattern.
        skill.CastBuff({Buff(target)}, dummy);
        std::string carriers;
        for (const Ref<BaseCharacterInfo>& unit : {heroes[0], heroes[1], heroes[2], mode->enemy}) {
            carriers += unit->FindBuff(EnumName(target)) ? 'x' : '-';
        }
        EXPECT_EQ(carriers, expected) << EnumName(target);
    }
}

TEST_F(SkillFrameworkTest, ARecastStacksUpToTheLimitAndRestartsTheTime) {
    // The casts are 1.5 seconds apart, less than the 2 second duration, so the buff survives only
    // if a recast restarts its time. The values add up as 0.25, 0.5, 0.75, and the fourth cast
    // stays at the limit of three stacks.
    for (int cast = 0; cast < 4; ++cast) {
        skill.CastBuff({Buff(E::Target::Enemy)}, dummy);
        RunSeconds(1.5f);
    }
    ASSERT_EQ(dummy->buffList.size(), 1);
    EXPECT_EQ(dummy->buffList[0]->buffValue, 0.75f);

    // Now 2.1 seconds have passed since the last cast, so the buff ends.
    RunSeconds(0.6f);
    EXPECT_TRUE(dummy->buffList.empty());
    EXPECT_FALSE(dummy->GetComponent<BaseBuff>());
}

TEST_F(SkillFrameworkTest, AUnitOffTheFieldCarriesNoBuffs) {
    skill.CastBuff({Buff(E::Target::Enemy), Buff(E::Target::EnemyAll)}, dummy);
    // Leaving the field has to drop the buffs already carried, and the cast that follows must not
    // add a new one.
    dummy->SetActive(false);
    skill.CastBuff({Buff(E::Target::Enemy)}, dummy);

    EXPECT_TRUE(dummy->buffList.empty());
}

TEST_F(SkillFrameworkTest, APvPBuffSkipsTheFallenAndCountsTurns) {
    skill.CastPvPBuff({Buff(E::Target::Enemy)}, dummy);
    EXPECT_TRUE(dummy->buffList.empty());

    // With health the dummy no longer counts as fallen, and the same cast takes hold.
    dummy->curHp = 1;
    // The recast resets the turn count: one turn, recast, one turn. Without the reset the second
    // turn would use up act_turn = 2 and the at(0) after the loop would throw.
    for (int cast = 0; cast < 2; ++cast) {
        skill.CastPvPBuff({Buff(E::Target::Enemy)}, dummy);
        dummy->buffList.at(0)->IncreaseTurn();
    }
    dummy->buffList.at(0)->IncreaseTurn();
    EXPECT_TRUE(dummy->buffList.empty());
}

TEST_F(SkillFrameworkTest, TheCellStaysMarkedWhileTheBuffOutlastsTheSkill) {
    const Ref<CharacterUIInfo> cell = team->characterUIInfoList[0];
    skill.SetSkillStruct({.stage_buffs = {Buff(E::Target::Player)}});

    skill.Cast();
    skill.StartSkillTime(0.5f);
    // At 1.2 seconds the 0.5 second skill is over but the buff has 0.8 seconds left, which the
    // cell rounds up to "00:01".
    RunSeconds(1.2f);
    EXPECT_FALSE(skill.isCasting);
    EXPECT_TRUE(cell->skillOnImage->node->IsActive());
    EXPECT_EQ(cell->skillRemainTimeText->GetText(), "00:01");

    RunSeconds(1);
    EXPECT_FALSE(cell->skillOnImage->node->IsActive() || cell->skillRemainTimeText->node->IsActive());
}

TEST_F(SkillFrameworkTest, PvPNumbersComeFromTheActions) {
    // An attack action holds its key, lowest and highest percent and number of hits; equal
    // percents leave no room for chance.
    skill.SetSkillStruct(
        {.pvp_skill_actions = {{"attack", 200, 200, 3}, {"splash_attack", 50, 50, 2}, {"recovery_hp", 10, 10}}});
    const S::PvPCharacterStruct caster{.attack = 100, .maxHp = 5000};
    BigInteger total = 1;

    EXPECT_EQ(skill.GetPvPDamageStruct(caster, {}, total).size(), 3);
    // The damage is added to the total passed in, not stored over it: 1 + 3 hits of 200% of 100 =
    // 601. The splash action is left out.
    EXPECT_EQ(total, 601);
    const auto splash = skill.GetSplashDamageStruct(caster, {{.index = 1}, {.index = 2}});
    // Two hits on two targets make four entries, ordered by hit first, so entry 1 is the first hit
    // on the second target.
    ASSERT_EQ(splash.size(), 4);
    EXPECT_EQ(splash[1].targetIndex, 2);
    EXPECT_EQ(splash[1].damage, 50);
    // The heal is taken from maximum health: 10% of 5000.
    EXPECT_EQ(skill.GetHealStruct(caster).at(0).recoveryHp, 500);
}

TEST(SkillExtensionTest, AScaledHitIsAtLeastOneUnlessItWasNothing) {
    const std::vector<S::SkillActionStruct> weak{{"attack", 5, 5}};
    EXPECT_EQ(SkillExtension::ApplyAttackBonus(0, weak), 0);
    // 5% of 5 is 0.25, which is raised to 1, while a hit of zero above stays zero. Below, the
    // extra 45 is added to the percent: 50% of 200 is 100.
    EXPECT_EQ(SkillExtension::ApplyAttackBonus(5, weak), 1);
    EXPECT_EQ(SkillExtension::ApplyAttackBonus(200, weak, 45), 100);
}

TEST(SkillFactoryTest, AnUnknownClassIsAPlainSkillAndABuffIsNone) {
    EXPECT_TRUE(SkillFactory::Create("Unknown"));
    // The name belongs to a real component that is not a skill, so it gets no plain skill as a
    // fallback the way an unknown name does.
    EXPECT_FALSE(SkillFactory::Create("TimedTestBuff"));
}

}  // namespace
}  // namespace asteron
