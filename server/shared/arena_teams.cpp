/*
 * Writes a team's final stats and power into its preset, or answers the power alone. Both entry
 * points go through `FillStats`, which copies the owner's relevant rows into a `DataStore`,
 * gathers the heroes of the arena slots and then works out each one's stats with the whole team in
 * view. Powers are added up as big integers and cut to an int only where a preset field stores
 * them.
 */
#include "server/shared/arena_teams.h"

#include <algorithm>
#include <limits>

#include "core/rules/final_stats.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/pets.h"

namespace asteron::server {
namespace {

/// A hero's speed is its attacks in this many seconds.
constexpr float kSpeedSeconds = 10;

// Limits before converting, so that a power of 3000000000 is stored as 2147483647 instead of
// overflowing.
int Saturated(const BigInteger& power) {
    return std::min<BigInteger>(power, std::numeric_limits<int>::max()).ToInt();
}

template <class T>
void CopyTable(Context& owner, DataStore& rows) {
    for (const Row<T>& row : owner.rows.All<T>()) {
        rows.Put(*row);
    }
}

template <class... Types>
DataStore CopyRows(Context& owner) {
    DataStore rows;
    (CopyTable<Types>(owner, rows), ...);
    return rows;
}

/// The account's rows that a hero's final stats read.
DataStore StatRows(Context& owner) {
    return CopyRows<PlayerCharacterData, PlayerEquipData, PlayerCharEquipData, PlayerCharacterCardData, PlayerRelicData,
                    PlayerAmpleInfoData, PlayerCostumeData, PlayerPetData>(owner);
}

/// Answers the team's power. The team fights with its final stats as the owner's team tab shows them: with every
/// item, pet, costume, lab slot and team buff of the three, and nothing of a running fight.
BigInteger FillStats(Context& owner, PlayerPresetData& preset) {
    using enum E::StatType;
    // Copied once for the whole team, so every slot is worked out from the same rows.
    const DataStore rows = StatRows(owner);
    const CommonUtil::StatSources from{.tables = owner.tables, .rows = rows, .info = owner.Info()};
    // Gathered in a pass of its own, because the stats of even the first hero take the complete
    // team.
    std::vector<CommonUtil::HeroRow> team;
    for (int slot = 1; slot <= kArenaTeamSize; ++slot) {
        if (const auto hero = rows.Find<PlayerCharacterData>(preset.Char(slot))) {
            team.push_back(hero);
        }
    }
    BigInteger teamPower;
    for (int slot = 1; slot <= kArenaTeamSize; ++slot) {
        const auto hero = rows.Find<PlayerCharacterData>(preset.Char(slot));
        // An empty slot, or an id that the owner has no hero for, adds nothing to the power, and
        // its stat fields stay as they came in.
        if (!hero) {
            continue;
        }
        const DataStore& tables = owner.tables;
        preset.CharData(slot) = hero->data_id;
        preset.CharLv(slot) = hero->level;
        preset.CharAttackPoint(slot) = CommonUtil::GetFinalStatBigInteger(from, hero, attack, preset.num, team);
        preset.CharHpPoint(slot) = CommonUtil::GetFinalStatBigInteger(from, hero, hp, preset.num, team);
        // The cast drops the fraction: an `atk_delay` of 1.5 gives 10 / 1.5 = 6 attacks.
        preset.CharSpeedPoint(slot) =
            static_cast<int>(kSpeedSeconds / tables.Get<CharacterData>(hero->data_id)->atk_delay);
        preset.CharCriticalChance(slot) = CommonUtil::GetFinalStat(from, hero, critical_chance, preset.num, team);
        preset.CharCriticalDamage(slot) = CommonUtil::GetFinalStat(from, hero, critical_damage, preset.num, team);
        // Reads the four stats back from the preset, so they must be filled in first.
        const BigInteger power =
            CommonUtil::GetFinalPower(tables, preset.CharAttackPoint(slot), preset.CharHpPoint(slot),
                                      preset.CharCriticalChance(slot), preset.CharCriticalDamage(slot));
        preset.CharPower(slot) = Saturated(power);
        // Adds the uncut power. Two heroes of 3000000000 each make 6000000000 here, though each
        // `CharPower` holds the int limit.
        teamPower += power;
    }
    return teamPower;
}

}  // namespace

// Works on its own copy of the preset and returns it, leaving the caller's as it was.
PlayerPresetData WithArenaStats(Context& owner, PlayerPresetData preset) {
    preset.party_power = Saturated(FillStats(owner, preset));
    return preset;
}

// Unlike `party_power` the answer is not cut, so teams beyond the int limit can still be told
// apart. The copy is needed because `FillStats` writes into the preset it gets.
BigInteger ArenaPower(Context& owner, const PlayerPresetData& preset) {
    PlayerPresetData copy = preset;
    return FillStats(owner, copy);
}

}  // namespace asteron::server
