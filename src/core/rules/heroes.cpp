/*
 * Joins an owned hero's row with its table row to answer what the hero is, what it costs and which
 * team it is in. Most questions come in two forms: the short one passes the client's own store or
 * account to the one that takes its data as an argument, so the logic stands once. Base stats and
 * prices go on to hero_formulas.h, with the hero row dereferenced on the way, so those calls need
 * a hero that exists.
 */
#include "core/rules/heroes.h"

#include "base/enum_names.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

constexpr int kBonusLevelsPerGrade = 100;
constexpr int kTeamSlots = 5;

// A grade weighs as much as a hundred levels: a hero of grade 2 at level 30 counts 30 + 2 * 100 =
// 230. The grade comes from the table row, so the hero's data_id must be in the table.
int BonusLevels(const DataStore& tables, const HeroRow& hero) {
    return hero->level + GetCharacterData(tables, hero)->grade * kBonusLevelsPerGrade;
}

float LevelAttackBonus(const DataStore& tables, int levels) {
    return NetDataUtil::GetGlobalSettingFloat("character_level_attack_bonus_per", tables) * static_cast<float>(levels);
}

}  // namespace

Row<CharacterData> GetCharacterData(const HeroRow& hero) {
    return GetCharacterData(ClientStore(), hero);
}

Row<CharacterData> GetCharacterData(const DataStore& tables, const HeroRow& hero) {
    return hero ? tables.Find<CharacterData>(hero->data_id) : nullptr;
}

std::string GetControllerName(const HeroRow& hero, bool isContainsUnderBar) {
    return GetControllerName(ClientStore(), hero, isContainsUnderBar);
}

std::string GetControllerName(const DataStore& tables, const HeroRow& hero, bool isContainsUnderBar) {
    return FamilyOf(GetCharacterData(tables, hero)->anim_controller_name) + (isContainsUnderBar ? "_" : "");
}

E::Attribute GetAttribute(const HeroRow& hero) {
    return GetAttribute(ClientStore(), hero);
}

E::Attribute GetAttribute(const DataStore& tables, const HeroRow& hero) {
    return ParseEnum<E::Attribute>(GetCharacterData(tables, hero)->attribute, true);
}

BigInteger GetBaseStatBigInteger(const HeroRow& hero, E::StatType stat) {
    return GetBaseStatBigInteger(ClientStore(), *hero, stat);
}

float GetBaseStat(const HeroRow& hero, E::StatType stat) {
    return GetBaseStat(ClientStore(), *hero, stat);
}

float GetCharLevelAttackBonus(const HeroRow& hero) {
    return LevelAttackBonus(ClientStore(), BonusLevels(ClientStore(), hero));
}

float GetAllCharacterLevelAttackBonus() {
    return GetAllCharacterLevelAttackBonus(ClientAccountSources());
}

// The levels are summed as whole numbers and multiplied by the setting once, so no rounding builds
// up from hero to hero. With no heroes the bonus is 0.
float GetAllCharacterLevelAttackBonus(const StatSources& from) {
    int levels = 0;
    for (const HeroRow& hero : from.rows.All<PlayerCharacterData>()) {
        levels += BonusLevels(from.tables, hero);
    }
    return LevelAttackBonus(from.tables, levels);
}

int GetNeedGoldCount(const HeroRow& hero) {
    return GetNeedGoldCount(ClientStore(), *hero);
}

int GetNeedDiaCount(const HeroRow& hero) {
    return GetNeedDiaCount(ClientStore(), *hero, FindRow<PlayerJumpTicketData>(PlayerInfo()->pid));
}

std::vector<HeroRow> GetPresetHeroes(int presetNum) {
    return GetPresetHeroes(ClientStore(), presetNum);
}

std::vector<HeroRow> GetPresetHeroes(const DataStore& rows, int presetNum) {
    const auto preset = rows.FindIf<PlayerPresetData>([&](const auto& row) { return row.num == presetNum; });
    std::vector<HeroRow> heroes;
    // Slots count from 1. One that finds no hero is skipped, so a place in the result is not a
    // slot number: heroes in slots 1 and 4 come back at 0 and 1.
    for (int slot = 1; preset && slot <= kTeamSlots; ++slot) {
        if (const auto hero = rows.Find<PlayerCharacterData>(preset->Char(slot))) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

int GetPresetWinAttributeCountByEnemy(E::Attribute enemyAttribute, int presetNum) {
    return static_cast<int>(std::ranges::count_if(GetPresetHeroes(presetNum), [&](const HeroRow& hero) {
        return NetDataUtil::GetVS(GetAttribute(hero), enemyAttribute) == E::AttributeVSResult::Win;
    }));
}

}  // namespace asteron::CommonUtil
