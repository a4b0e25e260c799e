#include "core/rules/heroes.h"

#include "base/enum_names.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

constexpr int kBonusLevelsPerGrade = 100;
constexpr int kTeamSlots = 5;

int BonusLevels(const HeroRow& hero) {
    return hero->level + GetCharacterData(hero)->grade * kBonusLevelsPerGrade;
}

float LevelAttackBonus(int levels) {
    return NetDataUtil::GetGlobalSettingFloat("character_level_attack_bonus_per") * static_cast<float>(levels);
}

}  // namespace

Row<CharacterData> GetCharacterData(const HeroRow& hero) {
    return hero ? FindRow<CharacterData>(hero->data_id) : nullptr;
}

std::string GetControllerName(const HeroRow& hero, bool isContainsUnderBar) {
    return FamilyOf(GetCharacterData(hero)->anim_controller_name) + (isContainsUnderBar ? "_" : "");
}

E::Attribute GetAttribute(const HeroRow& hero) {
    return ParseEnum<E::Attribute>(GetCharacterData(hero)->attribute, true);
}

BigInteger GetBaseStatBigInteger(const HeroRow& hero, E::StatType stat) {
    return GetBaseStatBigInteger(ClientStore(), *hero, stat);
}

float GetBaseStat(const HeroRow& hero, E::StatType stat) {
    return GetBaseStat(ClientStore(), *hero, stat);
}

float GetCharLevelAttackBonus(const HeroRow& hero) {
    return LevelAttackBonus(BonusLevels(hero));
}

float GetAllCharacterLevelAttackBonus() {
    int levels = 0;
    for (const HeroRow& hero : AllRows<PlayerCharacterData>()) {
        levels += BonusLevels(hero);
    }
    return LevelAttackBonus(levels);
}

int GetNeedGoldCount(const HeroRow& hero) {
    return GetNeedGoldCount(ClientStore(), *hero);
}

int GetNeedDiaCount(const HeroRow& hero) {
    return GetNeedDiaCount(ClientStore(), *hero, FindRow<PlayerJumpTicketData>(PlayerInfo()->pid));
}

std::vector<HeroRow> GetPresetHeroes(int presetNum) {
    const auto preset = FindRowIf<PlayerPresetData>([&](const auto& row) { return row.num == presetNum; });
    std::vector<HeroRow> heroes;
    for (int slot = 1; preset && slot <= kTeamSlots; ++slot) {
        if (const auto hero = FindRow<PlayerCharacterData>(preset->Char(slot))) {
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
