/*
 * Works out how far a hero's stats have grown, what the next steps cost, and carries out the
 * purchases. The constructor places the hero within the current grade and measures each stat
 * against the span of the current level; the prices and checks are then answered from those
 * figures. Purchases write gold, stat levels and hero level into the stored rows and report them
 * as goals and play events. The measured figures are not updated by this, so a new HeroGrowth is
 * needed after every purchase. Stat levels are counted as virtual levels, which run on from grade
 * to grade.
 */
#include "heroes/upgrade/hero_growth.h"

#include <algorithm>
#include <map>

#include "base/enum_names.h"
#include "core/rules/fixed_point.h"
#include "core/rules/growth.h"
#include "core/rules/hero_family.h"
#include "core/rules/hero_formulas.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "heroes/hero_screens.h"
#include "net/sync/ingame_net_manager.h"

namespace asteron {
namespace {

constexpr int kLastCriticalGrade = 6;

struct StatField {
    E::StatType type;
    int PlayerCharacterData::* level;

    /// The virtual level less the stored one.
    int offset = 0;
};

// The position in this table is the stat index used everywhere, by the stat rows as well, so the
// order must not change.
constexpr std::array<StatField, HeroGrowth::STAT_COUNT> kFields{{
    {E::StatType::hp, &PlayerCharacterData::hp_level},
    {E::StatType::attack, &PlayerCharacterData::attack_level},
    {E::StatType::critical_chance, &PlayerCharacterData::critchance_level},
    {E::StatType::critical_damage, &PlayerCharacterData::critdamage_level},
    {E::StatType::super_critical_chance, &PlayerCharacterData::super_critchance_level,
     CommonUtil::kSuperCriticalStartLevel},
    {E::StatType::super_critical_damage, &PlayerCharacterData::super_critdamage_level,
     CommonUtil::kSuperCriticalStartLevel},
}};

/// The hero levels and the stat levels that the grades below a row hold.
struct LowerGrades {
    int levels = 0;
    int statLevels = 0;
};

// Each grade adds its stat levels per hero level times the hero levels it brings. With grade 1
// ending at level 10 with 5 per level and grade 2 at level 20 with 10, the sum is 5 * 10 + 10 * 10
// = 150 stat levels and 20 hero levels.
LowerGrades LowerGradesOf(const CharacterData& row) {
    const std::string family = FamilyOf(row.anim_controller_name) + "_";
    // The map puts the grades in ascending order, which the sum needs because each grade subtracts
    // the last level of the one before. If two rows share a grade, the first one counts.
    std::map<int, Row<CharacterData>> byGrade;
    for (const auto& lower : RowsWhere<CharacterData>([&](const CharacterData& other) {
             return other.grade < row.grade && IsOfFamily(other.anim_controller_name, family);
         })) {
        byGrade.emplace(lower->grade, lower);
    }
    LowerGrades sum;
    // Without a row directly below, the family is taken to begin at this grade and both sums stay
    // 0, even if still lower grades exist.
    if (byGrade.contains(row.grade - 1)) {
        for (const auto& [grade, lower] : byGrade) {
            sum.statLevels += lower->max_status_lv * (lower->max_lv - sum.levels);
            sum.levels = lower->max_lv;
        }
    }
    return sum;
}

// Takes the whole price or nothing.
bool PayGold(const BigInteger& price) {
    BigInteger& gold = PlayerInfo()->gold;
    if (gold < price) {
        return false;
    }
    gold -= price;
    return true;
}

}  // namespace

HeroGrowth::HeroGrowth(Row<PlayerCharacterData> owned)
    : hero(std::move(owned)), row(GetRow<CharacterData>(hero->data_id)) {
    const LowerGrades lower = LowerGradesOf(*row);
    const int levelsInGrade = hero->level - lower.levels;
    // Continuing the example with 10 stat levels per level, a hero at level 23 is 3 levels into
    // the grade: stats may reach 150 + 30 = 180, and the current level's span starts at 150 + 20 =
    // 170.
    statMaxLevel = lower.statLevels + levelsInGrade * row->max_status_lv;
    // Right after a grade-up the hero may have no level in the new grade yet; the floor of 0 keeps
    // the base from falling below the lower grades' total.
    const int progressBase = lower.statLevels + std::max(0, levelsInGrade - 1) * row->max_status_lv;
    for (int index = 0; index < STAT_COUNT; ++index) {
        stats[index] = Measure(index, progressBase);
    }
}

// A stat that cannot be raised counts as full, so that nothing is charged for it.
HeroGrowth::Stat HeroGrowth::Measure(int index, int progressBase) const {
    Stat stat{.virtualLevel = *hero.*kFields[index].level + kFields[index].offset};
    // A virtual level of 174 over a base of 170 is progress 4 of 10, and 180 is full. A stat that
    // does not grow is given full progress directly.
    stat.progress = Grows(index) && HasStat(index) ? stat.virtualLevel - progressBase : row->max_status_lv;
    stat.isFull = stat.progress >= row->max_status_lv;
    if (!stat.isFull) {
        stat.cost = StepCost(stat.virtualLevel);
        stat.fillCost = FillCost(stat.virtualLevel, statMaxLevel);
    }
    return stat;
}

E::StatType HeroGrowth::StatTypeOf(int index) {
    return kFields.at(index).type;
}

int HeroGrowth::StatLevelsPerLevel() const {
    return row->max_status_lv;
}

// The super-critical stats are recognised by their offset, which therefore has to stay above 0.
// They grow from grade 7 and the critical ones up to grade 6. Attack and hp have no offset and
// need their own test, or they would stop at grade 7.
bool HeroGrowth::Grows(int index) const {
    const E::StatType type = StatTypeOf(index);
    const bool isSuperCritical = kFields[index].offset > 0;
    return type == E::StatType::hp || type == E::StatType::attack || isSuperCritical == IsOverSixGrade();
}

bool HeroGrowth::HasStat(int index) const {
    switch (StatTypeOf(index)) {
        case E::StatType::critical_chance:
            return row->critical_chance > 0 || row->critical_chance_growth > 0;
        case E::StatType::critical_damage:
            return row->critical_damage > 0 || row->critical_damage_growth > 0;
        default:
            return true;
    }
}

bool HeroGrowth::IsOverSixGrade() const {
    return row->grade > kLastCriticalGrade;
}

bool HeroGrowth::IsMaxLevel() const {
    return hero->level == row->max_lv;
}

bool HeroGrowth::IsEnableJump() const {
    const auto jumps = FindRow<PlayerJumpTicketData>(PlayerInfo()->pid);
    // The tickets name character rows, so one is valid for the hero's current grade only. A player
    // without a ticket row has none.
    return jumps && std::ranges::count(jumps->jump_chars, row->id) > 0;
}

BigInteger HeroGrowth::StepCost(int virtualLevel) const {
    return CommonUtil::GetBigGrowthValue(row->status_lvup_gold_base, row->status_lvup_gold_growth, virtualLevel);
}

// The growth is rounded once here and at every step above, so a fill may cost a little more or less than its steps.
BigInteger HeroGrowth::FillCost(int from, int to) const {
    const BigInteger& base = row->status_lvup_gold_base;
    const BigInteger growth = CommonUtil::Multiply(base * row->status_lvup_gold_growth, 0.01f);
    // Closed form for the sum of base + (k - 1) * growth over k from 1 to level. With base 100 and
    // growth 10, two levels cost 3 * 10 + 2 * 90 = 210, which is 100 + 110. The level comes in as
    // a BigInteger so that its square cannot overflow an int.
    const auto costUpTo = [&](const BigInteger& level) {
        return level * (level + 1) / 2 * growth + level * (base - growth);
    };
    return costUpTo(to) - costUpTo(from);
}

BigInteger HeroGrowth::AllStatCost() const {
    BigInteger sum;
    for (const Stat& stat : stats) {
        sum += stat.cost;
    }
    return sum;
}

BigInteger HeroGrowth::GetNeedGoldForStatMaxLvUp() const {
    BigInteger sum;
    for (const Stat& stat : stats) {
        sum += stat.fillCost;
    }
    return sum;
}

int HeroGrowth::LevelGold() const {
    // The 0 at the last level also tells LevelUp that there is no level to gain.
    return IsMaxLevel() ? 0 : CommonUtil::GetNeedGoldCount(hero);
}

BigInteger HeroGrowth::LevelUpPrice() const {
    return GetNeedGoldForStatMaxLvUp() + LevelGold();
}

HeroGrowth::TenLevelPlan HeroGrowth::Cal10LevelUp() const {
    // Near the end of the grade fewer levels are planned: level 27 of 30 gives 3, and the last
    // level gives 0.
    TenLevelPlan plan{.levels = std::clamp(row->max_lv - hero->level, 0, LV_UP_COUNT)};
    // statMaxLevel already covers the current level, so the last level gained is left with its
    // stats unfilled. From 180 with 3 levels of 10 the stats go to 200.
    plan.statLevel = statMaxLevel + row->max_status_lv * std::max(0, plan.levels - 1);
    // Every planned level is charged at the current level's price.
    plan.price = BigInteger(LevelGold()) * plan.levels;
    for (int index = 0; index < STAT_COUNT; ++index) {
        if (Grows(index)) {
            plan.price += FillCost(stats[index].virtualLevel, plan.statLevel);
        }
    }
    return plan;
}

bool HeroGrowth::CheckStatUpgradePossible(int index) const {
    const Stat& stat = StatAt(index);
    return !stat.isFull && PlayerInfo()->gold >= stat.cost && stat.virtualLevel < row->max_status_lv * hero->level;
}

// The balance is not checked here. Callers must do so first, through CheckStatUpgradePossible or
// against AllStatCost for a whole round.
bool HeroGrowth::RaiseStat(int index) const {
    const Stat& stat = StatAt(index);
    if (stat.isFull) {
        return false;
    }
    PlayerInfo()->gold -= stat.cost;
    SetStatLevel(index, stat.virtualLevel + 1);
    return true;
}

bool HeroGrowth::LevelUp() const {
    if (!PayGold(LevelUpPrice())) {
        return false;
    }
    // At the last level only the stats are filled and the hero's level stays.
    GrowTo(statMaxLevel, hero->level + (LevelGold() != 0 ? 1 : 0));
    return true;
}

bool HeroGrowth::LevelUpTen() const {
    const TenLevelPlan plan = Cal10LevelUp();
    if (!PayGold(plan.price)) {
        return false;
    }
    GrowTo(plan.statLevel, hero->level + plan.levels);
    return true;
}

// Takes no gold; the ticket is the only condition.
bool HeroGrowth::Jump() const {
    if (!IsEnableJump()) {
        return false;
    }
    GrowTo(row->max_lv * row->max_status_lv, row->max_lv);
    return true;
}

void HeroGrowth::SetStatLevel(int index, int virtualLevel) const {
    const StatField& field = kFields[index];
    const int level = virtualLevel - field.offset;
    // The exchange stores the new level and yields the old one, so the goal counts the levels
    // gained; a lower new level counts as 0.
    CountGoal(E::GoalType::STAT_UPGRADE, std::max(0, level - std::exchange(*hero.*field.level, level)));
    IngameNetManager::AddStatUpgradeInfo({.stat_type = EnumName(field.type), .level = level, .char_id = hero->data_id});
}

// Stats that do not grow in this grade keep their levels. The hero's level can only rise here, and
// an unchanged one sends no event.
void HeroGrowth::GrowTo(int statLevel, int level) const {
    for (int index = 0; index < STAT_COUNT; ++index) {
        if (Grows(index)) {
            SetStatLevel(index, statLevel);
        }
    }
    if (level > hero->level) {
        CountGoal(E::GoalType::CHAR_UPGRADE, level - std::exchange(hero->level, level));
        IngameNetManager::AddCharLevelUpgradeInfo({.level = level, .char_id = hero->data_id});
    }
}

}  // namespace asteron
