/*
 * Pins the damage formulas with worked hits. Attackers have 1000 attack, so ten points of damage
 * stand for one percent. Buffs and fields set earlier in a test stay on, so the expected numbers
 * build on one another. The final damage bonuses come from tables that are refreshed by hand after
 * their rows change.
 */
#include "core/schema/records/pvp.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/equipment.h"
#include "tests/battle/fight_fixture.h"

namespace asteron {
namespace {

using enum E::BuffType;

/// The sample settings make an attribute worth 50 % and an empty pool cost 30 %.
class DamageTest : public FightTest {
protected:
    DamageTest() {
        hero->id = "100";
        hero->attack = dummy->attack = 1000;
    }

    BigInteger Damage(bool isIgnoreDefence = false) { return hero->RollHit(dummy, isIgnoreDefence).damage; }

    Ref<BaseCharacterInfo> hero = Add<BaseCharacterInfo>();
};

TEST_F(DamageTest, DefenceDoesNotLessenTheCriticalBonus) {
    // A chance of 1 makes the critical hit certain, so the numbers below do not depend on luck.
    GiveBuff(hero, CritChanceInc, 1);
    hero->criticalDamagePer = 150;
    dummy->defPer = 20;
    // Defence takes 20 % off the plain 1000 and the bonus of 150 % comes on top untouched: 800 +
    // 1500 = 2300.
    EXPECT_EQ(Damage(), 2300);
    EXPECT_EQ(Damage(true), 2500);

    GiveBuff(dummy, DefenceZero);
    GiveBuff(dummy, GetCritDamageInc, 0.5f);
    // The 0.5 adds to the 150 % rather than multiplying it: 1000 + 2000 = 3000, with the defence
    // at zero.
    EXPECT_EQ(Damage(), 3000);

    GiveBuff(dummy, Immune);
    EXPECT_EQ(Damage(), 0);
    EXPECT_FALSE(hero->RollHit(dummy).isCritical);
}

TEST_F(DamageTest, AttributesAndBuffsMultiply) {
    dummy->attribute = E::Attribute::Fire;
    EXPECT_EQ(Damage(), 500);
    hero->attribute = E::Attribute::Water;
    EXPECT_EQ(Damage(), 1500);

    GiveBuff(hero, DamageInc, 0.25f);
    GiveBuff(dummy, GetDamageInc, 0.5f);
    GiveBuff(dummy, GetDamageInc, 0.25f);
    // The three increases add up to 1.0 before they are applied, so 1500 doubles; multiplied one
    // by one they would give 3515.
    EXPECT_EQ(Damage(), 3000);

    GiveBuff(dummy, GetDamageDec, 2.2f);
    EXPECT_EQ(Damage(), 2);
}

TEST_F(DamageTest, OnlyHeroesAreWeakenedAndOnlyGradeSevenHitsSuperCritically) {
    mode->isEmptyHealth = true;
    hero->superCriticalPer = hero->superCriticalDamagePer = 100;
    EXPECT_EQ(Damage(), 700);
    EXPECT_EQ(dummy->RollHit(hero).damage, 1000);

    hero->id = "106";
    // 1000 + 1000 less 30 % is 1400. Hero 100 had the same full chance and got no bonus, so the id
    // decides.
    EXPECT_EQ(Damage(), 1400);
}

TEST_F(DamageTest, FinalDamageAddsUpTheLabAndTheEquipment) {
    SetPreset(0, {"100", "300"});
    PlayerAmpleInfoData lab{.pid = "me"};
    int slot = 0;
    for (const auto& [type, value] :
         {std::pair{"all_final_damage", 5.0f}, {"water_final_damage", 3}, {"RiZuru_final_damage", 2}, {"all_hp", 9}}) {
        PutRow(AmpleLabInfoData{.id = std::to_string(slot)});
        PutRow(AmpleLabProbData{.id = type, .ample_stat_type = type, .ample_stat_value = value});
        lab.SetSlotProbID(slot++, type);
    }
    PutRow(lab);
    PutRow(CharacterEquipData{
        .sequence = "test", .key = "gloves", .grade = 1, .stat_json = R"({"character_equip_ability_group": [
        {"ability_type": "RiZuru_final_damage", "ability_value": 40}, {"ability_type": "final_damage", "ability_value": 7}]})"});
    PutRow(PlayerCharEquipData{.id = "mine", .data_id = "gloves", .grade = 1});

    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::AmpleLab);
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::CharacterEquip);

    EXPECT_EQ(DamageCalculator::GetFinalDamageBuffPer(GetRow<PlayerCharacterData>("300")), 5);
    EXPECT_EQ(Damage(), 1000) << "a guest has no bonus";
    hero->playerCharacterId = "100";
    // 5 + 3 + 2 from the lab and 40 from the gloves make 50 %; all_hp and the plain final_damage
    // of 7 do not count.
    EXPECT_EQ(Damage(), 1500);

    account->pid = "nobody";
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::AmpleLab);
    EXPECT_EQ(Damage(), 1500) << "without a lab row the last table stays";

    // Another account logs in, one that owns no hero equipment.
    ClientStore().Remove<PlayerCharEquipData>("mine");
    // An empty list counts as an answer: the equipment bonus is dropped and the 10 % of the lab
    // remain.
    ClientStore().SetRows(Json::Parse(R"({"get_player_character_equip_info": []})"));
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::CharacterEquip);
    EXPECT_EQ(Damage(), 1100) << "the last account's equipment is gone";

    PutRow(PlayerCharEquipData{.id = "mine", .data_id = "gloves", .grade = 1});
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::CharacterEquip);
    // Clear leaves no answer at all, not even an empty one, so the refresh keeps the 40 it had.
    ClientStore().Clear();
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::CharacterEquip);
    EXPECT_EQ(DamageCalculator::GetFinalDamageTable(E::FinalDamageBuffType::CharacterEquip).ValueOr("RiZuru"), 40)
        << "until the rows come in the last table stays";
}

TEST_F(DamageTest, SpeedRaisesAPvPHitAndABlockedOneDealsOne) {
    const S::PvPCharacterStruct attacker{.attack = 1000, .speed = 20};
    S::PvPCharacterStruct target{.defPer = 50};
    bool isCrit = false;
    // Speed 20 raises 1000 to 1200, and a defence of 50 % halves that.
    EXPECT_EQ(DamageCalculator::GetPvPTotalDamage(attacker, target, isCrit), 600);

    target.buffList.push_back({.type = GetDamageDec, .buff_value = 1.2f});
    EXPECT_EQ(DamageCalculator::GetPvPTotalDamage(attacker, target, isCrit), 1);
}

}  // namespace
}  // namespace asteron
