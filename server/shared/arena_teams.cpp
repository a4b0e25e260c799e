#include "server/shared/arena_teams.h"

#include <algorithm>
#include <limits>

#include "core/rules/hero_formulas.h"

namespace asteron::server {
namespace {

/// A hero's speed is its attacks in this many seconds.
constexpr float kSpeedSeconds = 10;

int Saturated(const BigInteger& power) {
    return std::min<BigInteger>(power, std::numeric_limits<int>::max()).ToInt();
}

/// Answers the team's power.
BigInteger FillStats(Context& owner, PlayerPresetData& preset) {
    using enum E::StatType;
    BigInteger teamPower;
    for (int slot = 1; slot <= kArenaTeamSize; ++slot) {
        const auto hero = owner.rows.Find<PlayerCharacterData>(preset.Char(slot));
        if (!hero) {
            continue;
        }
        const DataStore& tables = owner.tables;
        preset.CharData(slot) = hero->data_id;
        preset.CharLv(slot) = hero->level;
        preset.CharAttackPoint(slot) = CommonUtil::GetBaseStatBigInteger(tables, *hero, attack);
        preset.CharHpPoint(slot) = CommonUtil::GetBaseStatBigInteger(tables, *hero, hp);
        preset.CharSpeedPoint(slot) =
            static_cast<int>(kSpeedSeconds / tables.Get<CharacterData>(hero->data_id)->atk_delay);
        preset.CharCriticalChance(slot) = CommonUtil::GetBaseStat(tables, *hero, critical_chance);
        preset.CharCriticalDamage(slot) = CommonUtil::GetBaseStat(tables, *hero, critical_damage);
        const BigInteger power =
            CommonUtil::GetFinalPower(tables, preset.CharAttackPoint(slot), preset.CharHpPoint(slot),
                                      preset.CharCriticalChance(slot), preset.CharCriticalDamage(slot));
        preset.CharPower(slot) = Saturated(power);
        teamPower += power;
    }
    return teamPower;
}

}  // namespace

PlayerPresetData WithArenaStats(Context& owner, PlayerPresetData preset) {
    preset.party_power = Saturated(FillStats(owner, preset));
    return preset;
}

BigInteger ArenaPower(Context& owner, const PlayerPresetData& preset) {
    PlayerPresetData copy = preset;
    return FillStats(owner, copy);
}

}  // namespace asteron::server
