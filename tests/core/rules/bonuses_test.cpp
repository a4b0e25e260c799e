/*
 * Checks each source of hero bonuses by itself, then the sum of final damage. A test puts in the
 * rows of one source, with values chosen so that the total reveals which entries were counted:
 * steps of ten, or numbers that cannot be mixed up. The rules read the store on each call, so
 * tests change a row between two expectations. What does not come from rows, such as the heroes in
 * the fight, is supplied through functions in Rules::Sources().
 */
#include "core/rules/costume_bonuses.h"
#include "core/rules/final_damage.h"
#include "core/rules/item_bonuses.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/team_bonuses.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/pets.h"
#include "tests/core/rules/rules_fixture.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

using namespace CommonUtil;
using enum E::StatType;
using Bonuses = RulesTest;

TEST_F(Bonuses, WornEquipmentCountsInFullAndAsHeld) {
    PutRow(EquipData{.id = "glove", .status = "attack", .status_val = 10, .status_growth = 2, .none_equip_rate = 25});
    const auto owned = PutRow(PlayerEquipData{.id = "temp1", .equip_id = "glove", .level = 5});
    EXPECT_EQ(GetEquippedStatBonus(attack), 0);
    // The account wears equipment by the id of the owned row, not by the kind "glove". Worn at
    // level 5 it gives 10 + 2 * 5 = 20; merely holding it gives 25 percent of that, 5.
    owned->id = account->glove = "1";
    EXPECT_EQ(GetEquippedStatBonus(attack), 20);
    EXPECT_EQ(GetEquipHoldBonus(attack), 5);
    EXPECT_EQ(GetEquipHoldBonus(hp) + GetEquippedStatBonus(hp), 0);
}

TEST_F(Bonuses, ExclusiveEquipmentAndCardsServeTheirOwnFamily) {
    // Both grades share the key "orb", so the owned grade has to select the row: grade 2 gives 20.
    // The second hp entry of 99 must not be added to the first.
    for (int grade = 1; grade <= 2; ++grade) {
        PutRow(CharacterEquipData{
            .sequence = std::to_string(grade),
            .key = "orb",
            .grade = grade,
            .stat_json =
                fmt::format(R"({{"character_equip_ability_group": [{{"ability_type": "hp", "ability_value": {}}},)"
                            R"({{"ability_type": "hp", "ability_value": 99}}]}})",
                            grade * 10),
            .controller_name = "Raru_"});
    }
    PutRow(PlayerCharEquipData{.id = "1", .data_id = "orb", .grade = 2});
    EXPECT_EQ(GetCharacterEquipBonus(ivan, hp), 20);
    EXPECT_EQ(GetCharacterEquipBonus(ivan, attack) + GetCharacterEquipBonus(nanki, hp), 0);

    PutRow(CharacterCardData{
        .id = "c",
        .stat_json = R"({"stat_group": [{"stat_type": "attack", "base_stat_per": 4, "base_stat_per_growth": 2,)"
                     R"("base_enchant_stat_per": 50, "base_enchant_stat_per_growth": 25}]})",
        .controller_name = "Nanki_"});
    const auto card = PutRow(PlayerCharacterCardData{.id = "2", .card_id = "c", .level = 3});
    // 4 + 2 * 3 = 10 at level 3. Enchant 3 then adds 50 + 25 * 2 = 100 percent, which doubles it.
    EXPECT_EQ(GetCharacterCardBonus(nanki, attack), 10);
    card->enchant_level = 3;
    EXPECT_FLOAT_EQ(GetCharacterCardBonus(nanki, attack), 20);
    EXPECT_EQ(GetCharacterCardBonus(ivan, attack) + GetCharacterCardBonus(nanki, hp), 0);
}

TEST_F(Bonuses, RelicsGoByAttributeAndStatus) {
    // At level 2 each relic is worth twice its value, so the four give 2, 20, 200 and 2000, and
    // every digit of a total points to one relic.
    float value = 1;
    for (const auto& [attribute, status] :
         {std::pair{"all", "attack"}, {"fire", "attack"}, {"all", "Nanki_attack"}, {"water", "hp"}}) {
        const std::string id = std::to_string(value);
        PutRow(
            RelicData{.id = id, .attribute = attribute, .status = status, .status_val = value, .status_growth = value});
        PutRow(PlayerRelicData{.id = id, .relic_id = id, .level = 2});
        value *= 10;
    }
    EXPECT_EQ(GetRelicStatBonus(rizuru, attack), 2);
    EXPECT_EQ(GetRelicStatBonus(ivan, attack), 22);
    // 2 for all, 20 for fire and 200 for the hero's own family.
    EXPECT_EQ(GetRelicStatBonus(nanki, attack), 222);
    EXPECT_EQ(GetRelicStatBonus(nanki, hp), 0);
    // Asked by name, "attack" takes in both attributes but not "Nanki_attack", which is a status
    // of its own.
    EXPECT_EQ(GetRelicStatBonus("attack"), 22);
    EXPECT_EQ(GetRelicStatBonus("attack", "fire"), 20);
}

TEST_F(Bonuses, BaseCostumesWaitForTheirGrade) {
    for (const auto& [id, isBase, value] :
         {std::tuple{"Nanki_2", 1, 1.0f}, {"Nanki_3", 1, 10}, {"DoVo_1", 1, 100}, {"DoVo_4", 0, 1000}}) {
        PutRow(Costume{
            .id = id, .controller_name = FamilyOf(id) + "_", .hp_base = value, .hp_growth = 2, .base_costume = isBase});
        PutRow(PlayerCostumeData{.id = id, .costume_id = id, .level = 2});
    }
    EXPECT_EQ(GetCostumeLevelBonus(hp), 0);
    account->is_skein = true;
    // "Nanki_2" gives 1 + 2 = 3 and "DoVo_4", which is no base costume, 1000 + 2 = 1002. The other
    // two are base costumes that must not count yet. While is_skein is false, nothing counts at
    // all.
    EXPECT_EQ(GetCostumeLevelBonus(hp), 1005);
}

TEST_F(Bonuses, CostumeLevelsBadgesAndRolls) {
    PutRow(Costume{.id = "c",
                   .level_50_bonus_type = "all_final_damage",
                   .level_50_bonus_value = 1,
                   .level_100_bonus_type = "all_final_damage",
                   .level_100_bonus_value = 10});
    PutRow(CostumeGrowthProbData{.id = "g", .stat_type = "all_super_critical_damage", .stat_value = 7});
    const auto owned = PutRow(PlayerCostumeData{.id = "1", .costume_id = "c", .growth_id = "g"});
    // The levels lie on both sides of each threshold. At 100 the two level bonuses add up to 11,
    // and the rolled growth of 7 begins to count.
    for (const auto& [level, finalDamage, superCritical] :
         {std::tuple{49, 0, 0}, {50, 1, 0}, {99, 1, 0}, {100, 11, 7}}) {
        owned->level = level;
        EXPECT_EQ(GetCostumeFinalDamagePer(), finalDamage) << level;
        EXPECT_EQ(GetCostumeSuperCriticalDamagePer(), superCritical) << level;
    }

    // Three equal dice total 3, 6 and 12. Only the highest range reached counts, so 12 gives 30
    // and not 35, even though the higher row was put in first.
    PutRow(CostumeBadgeBonusData{.id = "high", .dice_total_range_min = 12, .stat_value = 30});
    PutRow(CostumeBadgeBonusData{.id = "low", .dice_total_range_min = 6, .stat_value = 5});
    for (const auto& [dice, bonus] : {std::pair{1, 0}, {2, 5}, {4, 30}}) {
        owned->slot_0 = owned->slot_1 = owned->slot_2 = dice;
        EXPECT_EQ(GetAllCostumeBadgeFinalDamagePer(), bonus) << dice;
    }

    // A growth id without a row must give 0 and leave one log entry, not stop the calculation.
    const LogCapture log;
    owned->growth_id = "gone";
    EXPECT_EQ(GetCostumeGrowthBonus(super_critical_damage), 0);
    EXPECT_EQ(log.Count("CostumeGrowthProbData Null. id : gone"), 1);
}

TEST_F(Bonuses, PetsCountTheirOpenedLinesAndTheirMode) {
    const auto pet = PutRow(PetData{.id = "bee",
                                    .have_stat_type = "attack",
                                    .participate_effect = "Gold_Up",
                                    .participate_base = 5,
                                    .participate_growth = 2,
                                    .stat_base = {{1, 10, 0, 0, 0, 100}},
                                    .stat_growth = {{1, 1, 0, 0, 0, 2}}});
    PutRow(PlayerPetData{.id = "7", .pet_id = "bee", .grade = 3, .level = {{2, 0, 0, 0, 0, 1}}});
    PutRow(PlayerPetPresetData{.num = 0, .pet_id = "7"});
    PutRow(PlayerPetPresetData{.num = 6, .pet_id = "8"});
    // The first line gives 1 + 1 * 2 = 3 and the sixth 100 + 2 * 1 = 102. The second is at level
    // 0, so its base of 10 stays out.
    EXPECT_EQ(GetPetHoldBonus(attack), 105);
    // The effect grows with the pet's grade: 5 + 2 * 3 = 11.
    EXPECT_EQ(GetPetParticipateValue("Gold_Up", E::PetPresetType::Stage), 11);
    EXPECT_EQ(GetPetParticipateValue("Hp_Up", E::PetPresetType::Stage), 0);
    EXPECT_EQ(GetPetParticipateValue("Gold_Up", E::PetPresetType::Drone), 0);
    EXPECT_EQ(GetPetParticipateBonus("bee"), 11);
    pet->have_stat_type = "critical_chance";
    EXPECT_EQ(GetPetHoldBonus(critical_chance), 0);
    // Asked by pet, the amount does not depend on the stat it goes to.
    EXPECT_EQ(GetPetHoldBonus("bee"), 105);
}

TEST_F(Bonuses, LabRollsMatchByAllAttributeOrFamily) {
    PutRow(AmpleLabProbData{"a", "", "all_hp", 1, "fire_crit_damage", 2});
    PutRow(AmpleLabProbData{"b", "", "Raru_crit_damage", 10, "all_hp", 20});
    PutRow(AmpleLabProbData{"c", "", "water_hp", 100});
    // One slot is empty, and "c" lies in the fourth and the fifth. Only slots 0 to 3 have rows
    // below, so "c" counts once.
    PutRow(PlayerAmpleInfoData{.pid = "me", .slot = {{"a", "", "b", "c", "c"}}});
    for (const char* slot : {"0", "1", "2", "3"}) {
        PutRow(AmpleLabInfoData{slot});
    }
    EXPECT_EQ(GetAmpleLabBonus(rizuru, hp), 101);
    EXPECT_EQ(GetAmpleLabBonus(ivan, hp), 1);
    // 2 from "a" by the attribute fire and 10 from "b" by the family.
    EXPECT_EQ(GetAmpleLabBonus(ivan, critical_damage), 12);
    EXPECT_EQ(GetAmpleLabBonus(rizuru, critical_damage), 0);
}

TEST_F(Bonuses, ATeamBuffNeedsAllItsMembers) {
    PutRow(PlayerPresetData{.id = "p", .num = 0, .char_1 = rizuru->id, .char_4 = ivan->id});
    PutRow(TeamBuffData{.id = "pair", .mem01 = "RiZuru", .mem03 = "Raru", .hp = -1, .attack = 5});
    PutRow(TeamBuffData{.id = "solo", .mem01 = "RiZuru", .hp = 10, .attack = -1});
    PutRow(TeamBuffData{.id = "partly", .mem01 = "RiZuru", .mem02 = "Nanki", .hp = 100, .attack = 100});
    // A value of -1 means that the buff lacks this stat; adding it would give 9 here.
    EXPECT_EQ(GetTeamBuffStatBonus(ivan, hp, 0), 10);
    EXPECT_EQ(GetTeamBuffStatBonus(nanki, hp, 0), 0);
    // A list of heroes can stand in for the preset. Its empty place is skipped, and with Nanki
    // present the third buff joins in: 10 + 100.
    EXPECT_EQ(GetTeamBuffStatBonus(ivan, hp, {rizuru, nullptr, nanki}), 110);
    EXPECT_EQ(GetTeamBuffFinalDamagePerDic(0), (FinalDamageTable{{"RiZuru", 5}, {"Ivan", 5}}));
    EXPECT_TRUE(GetTeamBuffFinalDamagePerDic(1).empty());
    EXPECT_EQ(GetPresetWinAttributeCountByEnemy(E::Attribute::Nature, 0), 1);
    EXPECT_EQ(GetPresetWinAttributeCountByEnemy(E::Attribute::Water, 0), 0);
}

TEST_F(Bonuses, PassivesReachTheirTargetsAsStatsAndAsFinalDamage) {
    EXPECT_TRUE(GetPassiveFinalDamagePerDic().empty());
    S::SkillPassiveStruct passive{
        .passive_type = E::PassiveType::StatPassive, .passive_stat_type = attack, .passive_value = 1};
    // Has no passive type, so its 50 must not appear in any result.
    const S::SkillPassiveStruct triggered{
        .passive_stat_type = attack, .passive_target = E::Target::PlayerAll, .passive_value = 50};
    // The function captures by reference and builds the list on each call, so every new target set
    // in the loop below reaches the rules.
    Rules::Sources().fightingHeroes = [&] {
        return std::vector<FightingHero>{{rizuru->id}, {"guest"}, {nanki->id, {passive, triggered}}, {ivan->id}};
    };
    using enum E::Target;
    // The columns are rizuru, nanki and ivan, and nanki owns the passive. Player therefore means
    // nanki alone, while PlayerAllExceptMe means the other two.
    const std::pair<E::Target, std::array<float, 3>> cases[] = {
        {Player, {0, 1, 0}},         {PlayerAll, {1, 1, 1}}, {PlayerAllExceptMe, {1, 0, 1}}, {FirePlayerAll, {0, 1, 1}},
        {WaterPlayerAll, {1, 0, 0}}, {RiZuru_, {1, 0, 0}},   {Kirilo_, {0, 0, 0}},           {EnemyAll, {0, 0, 0}},
    };
    for (const auto& [target, expected] : cases) {
        passive.passive_target = target;
        const std::array heroes{rizuru, nanki, ivan};
        for (size_t index = 0; index < heroes.size(); ++index) {
            SCOPED_TRACE(EnumName(target) + " on " + heroes[index]->id);
            EXPECT_EQ(GetPassiveStatBonus(heroes[index], attack), expected[index]);
            EXPECT_EQ(GetPassiveStatBonus(heroes[index], hp), 0);
            EXPECT_EQ(GetPassiveFinalDamage(heroes[index]), expected[index]);
        }
    }
}

TEST_F(Bonuses, FinalDamageSumsTheEntriesOfTheHero) {
    Rules::Sources().characterEquipFinalDamage = [] { return FinalDamageTable{{"All", 1}, {"Raru", 2}, {"Nanki", 4}}; };
    Rules::Sources().ampleLabFinalDamage = [] { return FinalDamageTable{{"All", 10}, {"Fire", 20}, {"Ivan", 40}}; };
    PutRow(PetData{.id = "bee", .have_stat_type = "final_damage", .stat_base = {{100}}});
    PutRow(PlayerPetData{.id = "7", .pet_id = "bee", .level = {{1}}});
    // 1 + 2 from the equipment, 10 + 20 + 40 from the lab and 100 from the pet. Entries may go by
    // "All", attribute, family or name.
    EXPECT_EQ(GetSumFinalDamage(ivan), 173);
    EXPECT_EQ(GetSumFinalDamage(rizuru), 111);
    // Without a hero only the pet's share is left; even the "All" entries stay out.
    EXPECT_EQ(GetSumFinalDamage(nullptr), 100);
}

}  // namespace
}  // namespace asteron
