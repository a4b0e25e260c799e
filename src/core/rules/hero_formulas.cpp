/*
 * Computes a hero's base stats from the rows of its star tiers, and the level-up prices and combat
 * power from table settings. A stat level is first spread over the tiers from the lowest up to the
 * hero's own; then each tier that received a share adds its base value and its growth. Hp and
 * attack run through big integers and grow by percent of the base, while the critical stats are
 * floats that grow by fixed amounts.
 */
#include "core/rules/hero_formulas.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "core/rules/fixed_point.h"
#include "core/rules/growth.h"
#include "core/store/net_data_util.h"

namespace asteron::CommonUtil {
namespace {

constexpr int kIdsPerFamily = 10;
constexpr int kFirstSuperCriticalTier = 6;

/// One star tier with the stat levels that fall into it.
struct TierShare {
    Row<CharacterData> row;
    int levels;
};

struct TierRun {
    int first;
    int last;
    // Taken off every cap of the run, so that super-critical levels are counted from their own
    // start and not from the hero's first level.
    int capOffset;
};

constexpr TierRun kAllTiers{0, kIdsPerFamily - 1, 0};
constexpr TierRun kCriticalTiers{0, kFirstSuperCriticalTier - 1, 0};
constexpr TierRun kSuperCriticalTiers{kFirstSuperCriticalTier, kIdsPerFamily - 1, kSuperCriticalStartLevel};

int TierOf(const PlayerCharacterData& hero) {
    // The last digit of the id is the tier and the rest is the family: "123" is tier 3 of the
    // family that starts at 120.
    return ParseInt(hero.data_id) % kIdsPerFamily;
}

/// Spreads a stat level over the hero's tiers in `run`, up to the one in which it runs out.
std::vector<TierShare> SpreadOverTiers(const DataStore& tables, const PlayerCharacterData& hero, TierRun run,
                                       int level) {
    const int ownTier = TierOf(hero);
    const int familyId = ParseInt(hero.data_id) - ownTier;
    std::vector<TierShare> shares;
    int previousCap = 0;
    // A hero below the run's first tier gets no shares, so its super-critical stats sum to 0.
    for (int tier = run.first; tier <= std::min(run.last, ownTier); ++tier) {
        const auto row = tables.Get<CharacterData>(std::to_string(familyId + tier));
        const int cap = row->max_status_lv * row->max_lv - run.capOffset;
        // The caps are running totals, so each share is what lies above the previous cap. With
        // caps of 10, 30 and 60, level 25 gives shares of 10 and 15, and level 70 gives 10, 20 and
        // 30, the excess being dropped.
        shares.push_back({row, std::min(level, cap) - previousCap});
        // A level that just reaches the cap stops here too, so the next tier does not add its base
        // value yet.
        if (level <= cap) {
            break;
        }
        previousCap = cap;
    }
    return shares;
}

BigInteger SumTiers(const DataStore& tables, const PlayerCharacterData& hero, int level,
                    BigInteger CharacterData::* base, BigInteger CharacterData::* growth) {
    BigInteger sum;
    // At level 0 a hero of tier 0 still has its base value, but one of a higher tier gets 0.
    if (level < 1 && TierOf(hero) > 0) {
        return sum;
    }
    for (const auto& [row, levels] : SpreadOverTiers(tables, hero, kAllTiers, level)) {
        // Each tier adds its whole base: 100 with 10 percent over 5 levels is 150, and 200 with 10
        // percent over 3 levels is 260, together 410.
        sum += GetBigGrowthValue((*row).*base, (*row).*growth, levels);
    }
    return sum;
}

float SumTiers(const std::vector<TierShare>& shares, float CharacterData::* base, float CharacterData::* growth) {
    float sum = 0;
    for (const auto& [row, levels] : shares) {
        // Here growth is in points, not in percent of the base: 5 with 0.5 over 4 levels gives 7.
        sum += GetGrowthValuePer((*row).*base, (*row).*growth, levels);
    }
    return sum;
}

bool IsFullyGrown(const PlayerCharacterData& hero, const CharacterData& row) {
    // A hero at its top level whose row allows no synthesis has nothing left to buy, so both
    // prices become 0.
    return hero.level == row.max_lv && row.synth_able == 0;
}

}  // namespace

bool CheckBigIntegerStat(E::StatType stat) {
    using enum E::StatType;
    // Names the percent stats, while the check below names the big ones. A stat in neither list,
    // such as `final_damage`, passes both checks and gets a base of 0 from either getter.
    const bool isPercent = stat == critical_chance || stat == critical_damage || stat == defence ||
                           stat == super_critical_chance || stat == super_critical_damage;
    if (isPercent) {
        Log::Error("{} 스탯은 BigInteger 타입이 아닙니다", EnumName(stat));
    }
    return !isPercent;
}

bool CheckPercentStat(E::StatType stat) {
    const bool isBigInteger = stat == E::StatType::hp || stat == E::StatType::attack;
    if (isBigInteger) {
        Log::Error("{} 스탯은 Percent 타입이 아닙니다", EnumName(stat));
    }
    return !isBigInteger;
}

BigInteger GetBaseStatBigInteger(const DataStore& tables, const PlayerCharacterData& hero, E::StatType stat) {
    if (!CheckBigIntegerStat(stat)) {
        return 0;
    }
    switch (stat) {
        case E::StatType::hp:
            return SumTiers(tables, hero, hero.hp_level, &CharacterData::hp, &CharacterData::hp_growth);
        case E::StatType::attack:
            return SumTiers(tables, hero, hero.attack_level, &CharacterData::attack, &CharacterData::attack_growth);
        default:
            return 0;
    }
}

float GetBaseStat(const DataStore& tables, const PlayerCharacterData& hero, E::StatType stat) {
    if (!CheckPercentStat(stat)) {
        return 0;
    }
    switch (stat) {
        case E::StatType::critical_chance:
            return SumTiers(SpreadOverTiers(tables, hero, kCriticalTiers, hero.critchance_level),
                            &CharacterData::critical_chance, &CharacterData::critical_chance_growth);
        case E::StatType::critical_damage:
            return SumTiers(SpreadOverTiers(tables, hero, kCriticalTiers, hero.critdamage_level),
                            &CharacterData::critical_damage, &CharacterData::critical_damage_growth);
        case E::StatType::super_critical_chance:
            return SumTiers(SpreadOverTiers(tables, hero, kSuperCriticalTiers, hero.super_critchance_level),
                            &CharacterData::super_critical_chance, &CharacterData::super_critical_chance_growth);
        case E::StatType::super_critical_damage:
            return SumTiers(SpreadOverTiers(tables, hero, kSuperCriticalTiers, hero.super_critdamage_level),
                            &CharacterData::super_critical_damage, &CharacterData::super_critical_damage_growth);
        // `defence` ends here, so its base is 0 and whatever a hero has of it comes from bonuses.
        default:
            return 0;
    }
}

int GetStatLevel(const PlayerCharacterData& hero, std::string_view stat) {
    if (stat == "hp") {
        return hero.hp_level;
    }
    if (stat == "attack") {
        return hero.attack_level;
    }
    if (stat == "critchance") {
        return hero.critchance_level;
    }
    // An unknown name gives 0, and so do the super-critical stats, which have no name here.
    return stat == "critdamage" ? hero.critdamage_level : 0;
}

int GetNeedGoldCount(const DataStore& tables, const PlayerCharacterData& hero) {
    const auto row = tables.Get<CharacterData>(hero.data_id);
    const int price = row->grade * NetDataUtil::GetGlobalSettingInt("char_level_up_gold_multiply", tables);
    return IsFullyGrown(hero, *row) ? 0 : price;
}

int GetNeedDiaCount(const DataStore& tables, const PlayerCharacterData& hero, const Row<PlayerJumpTicketData>& jumps) {
    const auto row = tables.Get<CharacterData>(hero.data_id);
    const int price = NetDataUtil::GetGlobalSettingInt(fmt::format("level_up_dia_star_{}", row->grade), tables);
    // The list is matched against the id of the hero's current row, which includes the tier, so an
    // entry covers that one tier. No jump row at all counts as no jump.
    const bool hasJump = jumps && std::ranges::count(jumps->jump_chars, row->id) > 0;
    return hasJump || IsFullyGrown(hero, *row) ? 0 : price;
}

BigInteger GetFinalPower(const DataStore& tables, const BigInteger& attack, const BigInteger& hp, float critChance,
                         float critDamage) {
    const float attackFactor = NetDataUtil::GetGlobalSettingFloat("attack_power_factor", tables);
    const float hpFactor = NetDataUtil::GetGlobalSettingFloat("hp_power_factor", tables);
    // The factor 0.0001 turns two percentages into fractions. With 1000 attack at factor 1, 5000
    // hp at factor 0.1, a chance of 50 and damage of 200, the terms are 1000, 500 and 1000, so the
    // power is 2500.
    return Multiply(attack, attackFactor) + Multiply(hp, hpFactor) +
           Multiply(attack, attackFactor * critChance * critDamage * 0.0001f);
}

}  // namespace asteron::CommonUtil
