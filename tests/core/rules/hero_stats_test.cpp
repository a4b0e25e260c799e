/*
 * Compares hero stats with values worked out by hand from tiers, roster levels, relics, costumes,
 * pets, team buffs and passives. The heroes and the account come from the shared fixture; a test
 * adds the rows it needs and sets callbacks in Rules::Sources() to say which preset, pet preset or
 * fighters are in play. Rows and callbacks are read when a stat is asked for, so the order of
 * steps within a test matters: what is put early also counts in the later expectations.
 */
#include "core/rules/final_stats.h"
#include "core/rules/speed_buff.h"
#include "core/rules/stat_sources.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/pets.h"
#include "tests/core/rules/rules_fixture.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

using namespace CommonUtil;
using enum E::StatType;
using HeroStats = RulesTest;

TEST_F(HeroStats, AStatLevelIsSpreadOverTheTiers) {
    GetRow<CharacterData>("900")->attack_growth = 1;
    GetRow<CharacterData>("901")->attack = 1000000;
    GetRow<CharacterData>("901")->attack_growth = 2;
    // Level 101 fills the first tier, 10000 × 2.00, and takes one step of the second, 1000000 ×
    // 1.02, together 1040000. Level 999 stops after the hundred steps of the second tier: 20000 +
    // 1000000 × 3.
    for (const auto& [level, expected] : {std::pair{0, 0}, {1, 10100}, {100, 20000}, {101, 1040000}, {999, 3020000}}) {
        nanki->attack_level = level;
        EXPECT_EQ(GetBaseStatBigInteger(nanki, attack), expected) << level;
    }
    // Level zero leaves rizuru the plain 10000, while nanki had nothing at that level.
    rizuru->attack_level = 0;
    EXPECT_EQ(GetBaseStatBigInteger(rizuru, attack), 10000);
}

TEST_F(HeroStats, CriticalStatsEndWithGradeSixWhereTheSuperCriticalOnesBegin) {
    const HeroRow hero = AddHero(500, 8, "DoVo", "nature");
    for (const auto& [id, maxLevel] : {std::pair{"506", 10510}, {"507", 10530}}) {
        const auto row = GetRow<CharacterData>(id);
        row->max_lv = maxLevel;
        row->super_critical_chance = 5;
        row->super_critical_chance_growth = row->grade == 7 ? 0.1f : 1;
    }
    EXPECT_EQ(GetBaseStat(hero, critical_chance), 10);
    hero->critchance_level = 200000;
    // The level is far beyond the tiers, and still grades seven and eight add nothing to the plain
    // critical chance.
    EXPECT_EQ(GetBaseStat(hero, critical_chance), 60);
    hero->super_critchance_level = 103;
    // Of the 103 levels, 100 go to grade seven, 5 + 100 × 0.1 = 15, and three to grade eight, 5 +
    // 3 × 1 = 8.
    EXPECT_FLOAT_EQ(GetBaseStat(hero, super_critical_chance), 15 + 8);
    // Back on grade six the super critical levels are still stored but no longer count.
    hero->data_id = "505";
    EXPECT_EQ(GetBaseStat(hero, super_critical_chance), 0);
}

TEST_F(HeroStats, AStatOfTheWrongKindIsLoggedAndZero) {
    // The capture has to exist before the calls, or their messages would be missed.
    const LogCapture log;
    EXPECT_EQ(GetFinalStatBigInteger(rizuru, defence), 0);
    EXPECT_EQ(GetFinalStat(rizuru, hp), 0);
    EXPECT_THAT(log.lines,
                testing::ElementsAre("defence 스탯은 BigInteger 타입이 아닙니다", "hp 스탯은 Percent 타입이 아닙니다"));
}

TEST_F(HeroStats, GrowingIsFreeOnlyAtTheVeryEndOrWithAJump) {
    PutRow(GlobalSettingData{"char_level_up_gold_multiply", "50"});
    PutRow(GlobalSettingData{"level_up_dia_star_2", "300"});
    // A lambda and not stored values, since the prices must be worked out again after each change
    // to the rows.
    const auto prices = [&] { return std::pair(GetNeedGoldCount(nanki), GetNeedDiaCount(nanki)); };
    EXPECT_EQ(prices(), std::pair(100, 300));
    // Level 20 is the end for this hero until synth_able opens a further step, which brings both
    // prices back.
    nanki->level = 20;
    EXPECT_EQ(prices(), std::pair(0, 0));
    GetCharacterData(nanki)->synth_able = 1;
    EXPECT_EQ(prices(), std::pair(100, 300));
    // The ticket lists 901 and takes away the dia price alone; the gold is still due.
    PutRow(PlayerJumpTicketData{"me", {"901"}});
    EXPECT_EQ(prices(), std::pair(100, 0));
}

TEST_F(HeroStats, AttackTakesTheRostersLevelsAndThenTheRoundedBonusSum) {
    PutRow(GlobalSettingData{"character_level_attack_bonus_per", "0.001"});
    EXPECT_FLOAT_EQ(GetCharLevelAttackBonus(nanki), 0.201f);
    EXPECT_EQ(GetFinalStatBigInteger(rizuru, attack), 14030);

    PutRow(RelicData{.id = "r", .attribute = "all", .status = "attack", .status_val = 10.34567f});
    PutRow(PlayerRelicData{.id = "1", .relic_id = "r", .level = 1});
    PutRow(PlayerCostumeData{.id = "2", .slot_0 = 4});
    // The relic's 10.34567 and the costume's 2 are summed and rounded to 12.35 before use. That
    // gives 15762.7 and so 15763, where the raw sum would give 15762.
    EXPECT_EQ(GetFinalStatBigInteger(rizuru, attack), 15763);  // 14030 × 1.1235
}

TEST_F(HeroStats, HpTakesTheModesPetAndTeamBuffsButNoNegativeBuff) {
    PutRow(PetData{.id = "pig", .participate_effect = "Hp_Up", .participate_base = 20});
    PutRow(PlayerPetData{.id = "1", .pet_id = "pig"});
    PutRow(PlayerPetPresetData{.num = 1, .pet_id = "1"});
    PutRow(PlayerPresetData{.id = "p", .num = 4, .char_1 = rizuru->id});
    PutRow(TeamBuffData{.id = "t", .mem01 = "RiZuru", .hp = 50});
    // No preset is asked for and no pet preset is in play, so neither the team buff nor the pet
    // counts yet.
    EXPECT_EQ(GetFinalStatBigInteger(rizuru, hp), 100000);

    Rules::Sources().petPresetInPlay = [] { return E::PetPresetType::RushTower; };
    // The two buffs multiply: 100000 × 1.5 for the team × 1.2 for the pet.
    EXPECT_EQ(GetFinalStatBigInteger(rizuru, hp, 4), 180000);

    const S::SkillPassiveStruct curse{
        .passive_type = E::PassiveType::StatPassive, .passive_stat_type = hp, .passive_value = -90};
    Rules::Sources().fightingHeroes = [&] { return std::vector<FightingHero>{{rizuru->id, {curse}}}; };
    // The passive's −90 and the team's +50 make −40, which is raised to zero. The pet is a factor
    // of its own and stays: 100000 × 1.0 × 1.2.
    EXPECT_EQ(GetFinalStatBigInteger(rizuru, hp, 4), 120000);
}

TEST_F(HeroStats, PercentStatsAndPowerTakeTheBuffsOfTheGivenTeam) {
    PutRow(PlayerPresetData{.id = "p", .num = 4, .char_1 = rizuru->id, .char_3 = nanki->id});
    PutRow(TeamBuffData{.id = "a", .mem01 = "Nanki", .critical_chance = 10});
    PutRow(TeamBuffData{.id = "b", .mem01 = "Ivan", .critical_chance = 200});
    EXPECT_EQ(GetFinalStat(rizuru, critical_chance, 4), 20);
    // A team given by hand replaces the members of the preset: 10 + 200 for Ivan, without Nanki's
    // 10. With kNoPreset even a given team brings no buffs.
    EXPECT_EQ(GetFinalStat(rizuru, critical_chance, 4, {ivan}), 210);
    EXPECT_EQ(GetFinalStat(rizuru, critical_chance, kNoPreset, {ivan}), 10);

    EXPECT_EQ(GetFinalPower(rizuru), 20000 + 10000 + 1000);
    EXPECT_EQ(GetTeamTotalPower(), 0);
    Rules::Sources().presetInPlay = [] { return 4; };
    // Nanki's buff raises the critical chance from 10 to 20 and with it the last term from 1000 to
    // 2000, for both heroes of preset 4.
    EXPECT_EQ(GetTeamTotalPower(), 2 * (20000 + 10000 + 2000));
}

// An answer may replace the account row while sources taken before it are still read, as in a team's power summed
// over its heroes; the sources keep the row they were taken from.
TEST_F(HeroStats, SourcesKeepTheirAccountRowWhenAnAnswerReplacesIt) {
    account->is_skein = true;
    const StatSources sources = ClientAccountSources();
    // Gives up the fixture's own hold on the row, so that after the replacement the sources are
    // what keeps it alive.
    account = nullptr;
    PutRow(PlayerInfoData{.pid = "me", .level = 2});
    // Allocated where the replaced row stood, had nothing kept it.
    const std::vector<Row<PlayerInfoData>> strangers(4, MakeRow(PlayerInfoData{.pid = "someone else", .level = 3}));
    EXPECT_EQ(sources.info.pid, "me");
    EXPECT_EQ(sources.info.level, 1);
    EXPECT_TRUE(sources.info.is_skein);
    EXPECT_EQ(GetFinalStatBigInteger(sources, rizuru, attack, kNoPreset, {}), GetFinalStatBigInteger(rizuru, attack));
}

TEST_F(HeroStats, SuperCriticalDamageIgnoresItemsButTakesCostumeRolls) {
    PutRow(RelicData{.id = "r", .attribute = "all", .status = "super_critical_damage", .status_val = 10});
    PutRow(PlayerRelicData{.id = "1", .relic_id = "r", .level = 1});
    PutRow(CostumeGrowthProbData{.id = "g", .stat_value = 7});
    PutRow(PlayerCostumeData{.id = "2", .growth_id = "g"});
    EXPECT_EQ(GetFinalStat(rizuru, super_critical_damage), 7);
}

TEST_F(HeroStats, SkillTimesShrinkOnlyWhileTheSpeedBuffRuns) {
    PutRow(BuffData{.id = "buff_speed", .status_val = 2});
    EXPECT_EQ(GetSkillRemainTime(8), 8);
    // Having the buff with no seconds left changes nothing. The handle edits the stored row, so a
    // single second is enough to halve 8 to 4.
    const auto buff = PutRow(PlayerBuffData{"buff_speed", 0});
    EXPECT_EQ(GetSkillRemainTime(8), 8);
    buff->sec = 1;
    EXPECT_EQ(GetSkillRemainTime(8), 4);
}

}  // namespace
}  // namespace asteron
