/*
 * Checks the sample content tables in two ways: that ids, names and texts line up as the rules
 * look them up, and that the game they describe can be played at a fair pace. For the pace,
 * SetTeam puts heroes into the client store, SecondsToKill adds up their average damage against an
 * enemy, and GoldSpent prices their levels. The tests compare these times with the boss time limit
 * and the prices with the gold that stages drop. The team in the store and labLevel are shared
 * state, so both must be set before a time is asked for.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/rules/final_stats.h"
#include "core/rules/growth.h"
#include "core/rules/hero_family.h"
#include "core/rules/wallet.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/general.h"
#include "core/store/net_data_util.h"
#include "core/tables/csv_parser.h"
#include "core/tables/table_files.h"
#include "core/tables/table_loader.h"
#include "tests/support/content_tables.h"

namespace asteron {
namespace {

using namespace CommonUtil;

constexpr int kStageIdBase = 100000;
constexpr int kLastStage = 420;
constexpr double kSpawnSeconds = 0.8;
// One attack every 1.5 seconds, about 0.67 a second, before the lab's bonus.
constexpr double kAllyAttacksPerSecond = 1 / 1.5;

/// The sample tables under an account whose damage is worked out as an average: no skills, fever, items or buffs.
class SampleTables : public ContentTablesTest {
protected:
    SampleTables() {
        EXPECT_THAT(LoadTable(ClientStore(), RowTypeOf<GlobalSettingData>(), GatherTable("GlobalSetting")),
                    testing::IsEmpty());
        NetDataUtil::PlayerId = PutRow(PlayerInfoData{.pid = "me"})->pid;
    }

    static Row<StageData> Stage(int number) { return GetRow<StageData>(std::to_string(kStageIdBase + number)); }

    // Heroes are stored under the ids "1" to "n", so a second call replaces them. Heroes beyond a
    // smaller new count would stay in the store and go on adding damage, so teams set within one
    // test must not shrink.
    void SetTeam(int heroes, int grade, int statLevel) {
        // Levels past the start of the super critical stats go to those instead: the plain
        // critical stats stop at that limit, and the super ones stay at 0 until it is passed.
        const int critical = std::min(statLevel, kSuperCriticalStartLevel);
        for (int family = 1; family <= heroes; ++family) {
            PutRow(PlayerCharacterData{.id = std::to_string(family),
                                       .data_id = std::to_string(family * 100 + grade - 1),
                                       .level = std::max(1, statLevel / 100),
                                       .hp_level = statLevel,
                                       .attack_level = statLevel,
                                       .critchance_level = critical,
                                       .critdamage_level = critical,
                                       .super_critchance_level = statLevel - critical,
                                       .super_critdamage_level = statLevel - critical});
        }
    }

    // Gives the damage averaged over many attacks, so that the results are the same on every run.
    double DamagePerSecond(const HeroRow& hero) const {
        using enum E::StatType;
        const auto speed = GetRow<FeverRizuruData>("RiZuru_attack_speed");
        const auto allies = GetRow<FeverRizuruData>("colleague_attack");
        // The main hero's attack rate comes straight from the lab's speed row. The others attack
        // at the fixed rate, raised by a percentage that also grows with labLevel.
        const double rate =
            GetControllerName(hero) == kMainHeroFamily
                ? GetGrowthValue(speed->status_a_val, speed->status_a_growth, labLevel, 1)
                : kAllyAttacksPerSecond *
                      (1 + GetGrowthValuePer(allies->status_a_val, allies->status_a_growth, labLevel, 1) / 100);
        // Chance and damage are both percentages, hence the division by 1e4: a chance of 10 with a
        // damage bonus of 50 gives 1 + 500 / 1e4 = 1.05 times the plain attack. Super critical
        // hits multiply on top of that.
        return GetFinalStatBigInteger(hero, attack).ToDouble() * rate *
               (1 + GetFinalStat(hero, critical_chance) * GetFinalStat(hero, critical_damage) / 1e4) *
               (1 + GetFinalStat(hero, super_critical_chance) * GetFinalStat(hero, super_critical_damage) / 1e4);
    }

    // Counts the heroes now in the store as attacking together without a pause. The result covers
    // one enemy, with its shield as extra health, and leaves out the time it takes to appear.
    double SecondsToKill(const std::string& enemyId, int wave) const {
        const auto enemy = GetRow<EnemyData>(enemyId);
        double damage = 0;
        for (const HeroRow& hero : AllRows<PlayerCharacterData>()) {
            const auto outcome =
                NetDataUtil::GetVS(GetAttribute(hero), NetDataUtil::ToEnum<E::Attribute>(enemy->attribute));
            // Relies on the numeric order of the outcomes: value 0 gives a factor of 1.5, value 1
            // gives 1 and value 2 gives 0.5. Reordering that enumeration would change the balance
            // worked out here.
            damage += DamagePerSecond(hero) * (1.5 - 0.5 * static_cast<int>(outcome));
        }
        const BigInteger health = GetBigGrowthValue(enemy->hp, enemy->hp_growth, wave) +
                                  GetBigGrowthValue(enemy->shield, enemy->shield_growth, wave);
        // Defence is taken as a percentage off the damage of the whole team.
        return health.ToDouble() / (damage * (1 - enemy->def / 100));
    }

    /// The gold that takes one hero's four stats from nothing to this level.
    static double GoldSpent(int grade, int statLevel) {
        double gold = 0;
        int from = 0;
        // Levels are bought grade by grade, each at its own row's price and up to its own cap.
        // With caps of 5000 and 10000, level 7000 costs 5000 steps at the first grade's price and
        // 2000 at the second's. Once the wanted level is reached, further grades add nothing.
        // Family 100 stands in for the other families.
        for (int tier = 0; tier < grade; ++tier) {
            const auto row = GetRow<CharacterData>(std::to_string(100 + tier));
            const int to = std::min(statLevel, row->max_lv * row->max_status_lv);
            // The price halfway through the span stands for the average price of its steps, which
            // saves walking through thousands of levels; the 4 is for the four stats.
            gold +=
                4.0 * (to - from) *
                GetBigGrowthValue(row->status_lvup_gold_base, row->status_lvup_gold_growth, (from + to) / 2).ToDouble();
            from = to;
        }
        return gold;
    }

    static float BossTime() { return NetDataUtil::GetGlobalSettingFloat("boss_battle_time"); }

    int labLevel = 1;
};

// Does not stop the test, so a single run lists the missing texts together.
void ExpectText(const std::string& id) {
    EXPECT_TRUE(FindRow<TextData>(id)) << id;
}

// The fold runs the check for one row type after another, so adding a table to the check means
// only naming its type in the call.
template <class... Items>
void ExpectItemNames() {
    (std::ranges::for_each(AllRows<Items>(), [](const auto& item) { ExpectText(item->NameId()); }), ...);
}

TEST_F(SampleTables, EveryFamilyHasSevenGradesThatTheRulesCanWalk) {
    // Ids count families in hundreds and grades in ones: family 300 has its grades 1 to 7 in rows
    // 300 to 306. SetTeam and GoldSpent build their ids on this.
    for (int family = 100; family <= 1300; family += 100) {
        EXPECT_TRUE(GetRow<CharacterData>(std::to_string(family))->anim_controller_name.ends_with("_1"));
        // Row family + 5 is grade 6, so its full hero level, at 100 stat levels each, must end
        // just where the super critical stats begin.
        EXPECT_EQ(GetRow<CharacterData>(std::to_string(family + 5))->max_lv * 100, kSuperCriticalStartLevel);
        for (int grade = 1; grade <= 7; ++grade) {
            const auto hero = GetRow<CharacterData>(std::to_string(family + grade - 1));
            SCOPED_TRACE(hero->id);
            EXPECT_EQ(hero->grade, grade);
            EXPECT_EQ(hero->max_status_lv, 100);
            EXPECT_TRUE(FindRow<Costume>(hero->anim_controller_name));
            EXPECT_TRUE(FindRow<ChipData>(hero->chip_id));
            // Else filling a level at once would not cost what its single steps do.
            EXPECT_EQ(hero->status_lvup_gold_base * hero->status_lvup_gold_growth % 100, 0);
            ExpectText(hero->name_text_id);
        }
    }
    ExpectItemNames<CurrencyData, ItemTypeData, ChipData, StoneData, Costume>();
}

// The item and companion models find rows by position and by name, not by a column that says so.
TEST_F(SampleTables, ItemsCardsAndTheLabAreLaidOutAsTheirModelsWalkThem) {
    constexpr std::string_view kGrades[] = {"C", "CC", "CCC", "B", "BB", "BBB", "A", "AA", "AAA",
                                            "S", "SS", "SSS", "R", "RR", "RRR", "U", "UU", "UUU"};
    for (const char* part : {"glove", "eyewear", "in_ear", "body_armor"}) {
        const auto items = RowsWhere<EquipData>([&](const EquipData& row) { return row.type == part; });
        // Has to stop the test, since the loop below indexes kGrades by the item's position and
        // more rows would run past its end.
        ASSERT_EQ(items.size(), std::size(kGrades)) << part;
        for (int grade = 0; grade < std::ssize(items); ++grade) {
            // The ids must be consecutive as well as in order, so that a grade up is the same as
            // an id up.
            EXPECT_EQ(items[grade]->id, std::to_string(ParseInt(items.front()->id) + grade)) << part;
            EXPECT_EQ(items[grade]->grade, kGrades[grade]) << items[grade]->id;
        }
    }
    for (const std::string& stone : {GetUseStoneTID("water"), GetUseStoneTID("fire"), GetUseStoneTID("nature")}) {
        EXPECT_TRUE(FindRow<StoneData>(stone)) << stone;
    }

    EXPECT_EQ(FamilyOf(GetRow<CharacterCardData>("1")->controller_name), kMainHeroFamily);
    for (int family = 100; family <= 1300; family += 100) {
        const std::string controller = GetRow<CharacterData>(std::to_string(family))->anim_controller_name;
        // Cards carry the controller name without its grade digit, so "RiZuru_1" is looked for as
        // "RiZuru_".
        const std::string key = controller.substr(0, controller.size() - 1);
        EXPECT_TRUE(FindRowIf<CharacterCardData>([&](const CharacterCardData& card) {
            return card.controller_name == key && card.grade == "C";
        })) << key;
    }

    const auto slots = AllRows<AmpleLabInfoData>();
    // Matches the 76 numbered fields, slot_0 to slot_75, of the player's lab row.
    ASSERT_EQ(slots.size(), 76u);
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        EXPECT_EQ(slots[slot]->id, std::to_string(slot));
    }
}

// A repeated id would silently replace another feature's text or setting.
TEST_F(SampleTables, NoTextOrSettingIsDefinedTwice) {
    for (const char* table : {"Language", "GlobalSetting"}) {
        // Reads the CSV text itself, because the store keeps a single row for an id and would hide
        // the repetition.
        const std::string text = GatherTable(table);
        auto [header, records] = CsvParser::ParseHeadAndTail(text);
        std::set<std::string> ids;
        while (const auto record = records.Next()) {
            // Records with an empty first column are let through; for the others, insert reports
            // false when the id was seen before.
            EXPECT_TRUE(record->front().empty() || ids.insert(record->front()).second)
                << table << ": " << record->front();
        }
    }
}

TEST_F(SampleTables, TheRoadIsUnbrokenAndNeverGetsEasierOrPoorer) {
    // These carry the previous stage's values from one round to the next.
    BigInteger health;
    BigInteger gold;
    for (int number = 1; number <= kLastStage; ++number) {
        const auto stage = Stage(number);
        const auto boss = GetRow<EnemyData>(stage->boss_id);
        SCOPED_TRACE(stage->id);
        EXPECT_LT(ParseInt(boss->id), 60001);
        // A boss in its first wave must have at least the health that the previous stage's boss
        // had in its last wave. Equal values pass, both here and for the gold.
        EXPECT_GE(GetBigGrowthValue(boss->hp, boss->hp_growth, 1), health);
        EXPECT_GE(stage->enemy_gold, gold);
        health = GetBigGrowthValue(boss->hp, boss->hp_growth, stage->max_wave);
        gold = stage->enemy_gold;
        ExpectText(stage->name_stage);
        ExpectText(boss->name_text_id);
        ExpectText(GetRow<EnemyData>(stage->enemy_id)->name_text_id);
    }
    // The last boss needs at least 31 digits of health, far beyond 64-bit integers, so the big
    // number path is really used.
    EXPECT_GT(health.ToString().size(), 30u);
}

TEST_F(SampleTables, ANewPlayerWinsAtOnceAndSoonNeedsUpgradesThatAreAffordable) {
    SetTeam(1, 1, 0);
    double seconds = 0;
    double gold = 0;
    std::vector<double> winsAt;
    // Plays the game forward in simulated time: a wave is its enemies, one after another, and then
    // a boss. The loop ends at the first boss that cannot be beaten in time, or after ten minutes.
    for (int number = 1, wave = 1; seconds < 600;) {
        const auto stage = Stage(number);
        seconds += stage->boss_wave_count * (kSpawnSeconds + SecondsToKill(stage->enemy_id, wave));
        gold += stage->boss_wave_count * stage->enemy_gold.ToDouble();
        const double bossSeconds = SecondsToKill(stage->boss_id, wave);
        // At the first boss that is too strong, finds the highest level that the gold so far pays
        // for in all four stats and expects it to be enough. Only gold from ordinary enemies has
        // been counted.
        if (bossSeconds > BossTime()) {
            int affordable = 0;
            while (GoldSpent(1, affordable + 1) <= gold) {
                ++affordable;
            }
            SetTeam(1, 1, affordable);
            EXPECT_LT(SecondsToKill(stage->boss_id, wave), BossTime());
            break;
        }
        // Adds the boss fight to the clock and records the moment of the win in one step.
        winsAt.push_back(seconds += bossSeconds);
        if (++wave > stage->max_wave) {
            wave = 1;
            ++number;
        }
    }
    ASSERT_GE(winsAt.size(), 3u);
    EXPECT_LT(winsAt.front(), 120);
    // Holds only if the loop was left at a boss that was too strong, so a game that asks for no
    // upgrade within ten minutes fails here.
    EXPECT_LT(seconds, 600);
}

TEST_F(SampleTables, TheDocumentedTeamsSuitTheirStagesAndCanBePaidFor) {
    struct Team {
        int stage, heroes, grade, level, labLevel;
    };
    // The number of heroes never falls from one entry to the next, as SetTeam needs.
    for (const Team team : {Team{10, 3, 1, 12, 3},
                            {24, 3, 1, 50, 7},
                            {60, 4, 2, 85, 15},
                            {119, 5, 3, 300, 30},
                            {174, 5, 4, 500, 30},
                            {229, 5, 5, 750, 30},
                            {289, 5, 6, 1050, 30},
                            {305, 5, 7, 1052, 30},
                            {419, 5, 7, 1400, 30}}) {
        SCOPED_TRACE(team.stage);
        // The list gives hero levels, and 100 stat levels make one hero level: 12 becomes stat
        // level 1200.
        SetTeam(team.heroes, team.grade, team.level * 100);
        labLevel = team.labLevel;
        const auto stage = Stage(team.stage);
        const double bossSeconds = SecondsToKill(stage->boss_id, stage->max_wave);
        EXPECT_LT(bossSeconds, BossTime());
        // The lower bound keeps the fight from being trivial: the boss must last more than a
        // quarter of the time limit.
        EXPECT_GT(bossSeconds, BossTime() / 4);

        // Expresses the price of the team as the number of enemies of this stage whose gold would
        // pay for it. The limit rises with the stage: 700 kills at stage 10, 8880 at stage 419.
        const double kills = team.heroes * GoldSpent(team.grade, team.level * 100) / stage->enemy_gold.ToDouble();
        EXPECT_GT(kills, 100);
        EXPECT_LT(kills, 20 * team.stage + 500);
    }
}

}  // namespace
}  // namespace asteron
