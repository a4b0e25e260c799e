/*
 * Orders hero table rows and owned heroes for lists and works out their combat power.
 * SortedBaseHeroes chains the table-row comparisons through ListSort, and these rest on yes-or-no
 * tests and on the numeric id. The overloads for owned heroes match the team differently and
 * reverse the id order, so the argument's type matters. Nothing is cached here, so a list sorted
 * earlier does not follow a later change of team or ownership.
 */
#include "ui/hero_toggles/hero_order.h"

#include <algorithm>
#include <stdexcept>

#include "core/rules/final_stats.h"
#include "core/rules/growth.h"
#include "core/rules/heroes.h"
#include "core/rules/rule_hooks.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "ui/hero_toggles/list_sort.h"

namespace asteron::Upgrade {
namespace {

/// The grades of one hero share the length of their ids and this many leading digits.
constexpr size_t kFamilyDigits = 2;

int Prefer(bool isLeftPreferred, bool isRightPreferred) {
    // Left true and right false give 0 - 1 = -1, so left goes first; two equal answers give 0 and
    // leave the decision to the next comparison.
    return static_cast<int>(isRightPreferred) - static_cast<int>(isLeftPreferred);
}

BigInteger NumberOf(const std::string& id) {
    return id.empty() ? BigInteger() : BigInteger::Parse(id);
}

}  // namespace

CharacterType CharacterTypeOf(std::string_view controllerName) {
    // Entries are tried in turn and the first match wins. A name that fits none throws instead of
    // falling back to a default, so a new family needs its enum member before its rows are shown.
    for (const auto& [type, name] : EnumEntries<CharacterType>()) {
        if (IsSameFamilyKey(name, FamilyOf(controllerName))) {
            return type;
        }
    }
    throw std::invalid_argument(std::string(controllerName) + " is of no hero family");
}

bool Utility::IsRizuru(const Row<CharacterData>& charData) {
    return IsOfFamily(charData->anim_controller_name, kMainHeroFamily);
}

bool Utility::IsCharTeamSettingOrder(const Row<CharacterData>& data) {
    const std::string family = FamilyOf(data->anim_controller_name) + "_";
    return std::ranges::any_of(CommonUtil::GetPresetHeroes(PlayerInfo()->preset_num), [&](const auto& member) {
        const Row<CharacterData> hero = CommonUtil::GetCharacterData(member);
        // A preset member without a table row is passed over instead of being dereferenced.
        return hero && IsOfFamily(hero->anim_controller_name, family);
    });
}

bool Utility::IsUnLock(const Row<CharacterData>& charData) {
    const std::string& id = charData->id;
    return std::ranges::any_of(AllRows<PlayerCharacterData>(), [&](const auto& owned) {
        // Both tests are needed: for an id 1203, an owned 1201 counts, while 1301 fails on the
        // leading digits and 12011 on the length.
        return owned->data_id.size() == id.size() && owned->data_id.starts_with(id.substr(0, kFamilyDigits));
    });
}

int Utility::CompareByRizuru(const Row<CharacterData>& left, const Row<CharacterData>& right) {
    return Prefer(IsRizuru(left), IsRizuru(right));
}

int Utility::CompareByTeamSettingOrder(const Row<CharacterData>& left, const Row<CharacterData>& right) {
    return Prefer(IsCharTeamSettingOrder(left), IsCharTeamSettingOrder(right));
}

int Utility::CompareByUnLock(const Row<CharacterData>& left, const Row<CharacterData>& right) {
    return Prefer(IsUnLock(left), IsUnLock(right));
}

int Utility::CompareByCharacterTID(const Row<CharacterData>& left, const Row<CharacterData>& right) {
    // The sign is taken from the big difference, so long ids cannot overflow the int result. Ids 5
    // and 9 give -4, hence -1, and 5 goes first.
    return (GetCharTID(left) - GetCharTID(right)).Sign();
}

std::vector<Row<CharacterData>> Utility::SortedBaseHeroes() {
    using Hero = const Row<CharacterData>&;
    ListSort<Row<CharacterData>> order;
    // The order of this list is the order of priority: a later step is asked only when all before
    // it return 0. The declared pointer type also picks the table-row overloads of these names.
    for (int (*step)(Hero, Hero) :
         {CompareByRizuru, CompareByTeamSettingOrder, CompareByUnLock, CompareByCharacterTID}) {
        order.Add(step);
    }
    // One grade is enough to stand for a hero, so each family does not appear once per grade.
    auto heroes = RowsWhere<CharacterData>([](const CharacterData& hero) { return hero.grade == 1; });
    order.Sort(heroes);
    return heroes;
}

bool Utility::IsRizuru(const Row<PlayerCharacterData>& charData) {
    return IsRizuru(CommonUtil::GetCharacterData(charData));
}

bool Utility::IsCharTeamSettingOrder(const Row<PlayerCharacterData>& data) {
    // Compares the exact table id, so another grade of the same hero does not count here.
    return std::ranges::any_of(CommonUtil::GetPresetHeroes(PlayerInfo()->preset_num),
                               [&](const auto& member) { return member->data_id == data->data_id; });
}

int Utility::CompareByRizuru(const Row<PlayerCharacterData>& left, const Row<PlayerCharacterData>& right) {
    return Prefer(IsRizuru(left), IsRizuru(right));
}

int Utility::CompareByTeamSettingOrder(const Row<PlayerCharacterData>& left, const Row<PlayerCharacterData>& right) {
    return Prefer(IsCharTeamSettingOrder(left), IsCharTeamSettingOrder(right));
}

int Utility::CompareByCharacterTID(const Row<PlayerCharacterData>& left, const Row<PlayerCharacterData>& right) {
    // The operands are swapped against the table-row version: ids 5 and 9 give 4, hence 1, and 9
    // goes first.
    return (GetCharTID(right) - GetCharTID(left)).Sign();
}

BigInteger Utility::GetCharTID(const Row<CharacterData>& data) {
    return data ? NumberOf(data->id) : BigInteger();
}

BigInteger Utility::GetCharTID(const Row<PlayerCharacterData>& playerCharData) {
    return playerCharData ? NumberOf(playerCharData->data_id) : BigInteger();
}

int Utility::GetCharTeamSettingOrder(const Row<CharacterData>& data) {
    const auto presets = AllRows<PlayerPresetData>();
    if (presets.empty()) {
        return kNotInTeam;
    }
    const PlayerPresetData& first = *presets.front();
    std::vector<std::string> members{first.char_1, first.char_2, first.char_3, first.char_4, first.char_5};
    // Empty slots are removed before counting, so the place is among filled slots: with the first
    // slot empty, the hero in the second gets 0.
    std::erase(members, "");
    const auto found = std::ranges::find_if(members, [&](const std::string& id) {
        // A slot names an owned hero's row, not a table row, so the id is resolved first and its
        // data_id compared. A slot whose row is gone matches nothing but still takes up a place.
        const auto owned = FindRow<PlayerCharacterData>(id);
        return owned && owned->data_id == data->id;
    });
    return found == members.end() ? kNotInTeam : static_cast<int>(found - members.begin());
}

BigInteger Utility::GetFinalStat(const Row<CharacterData>& data) {
    const auto owned = FindRowIf<PlayerCharacterData>([&](const auto& hero) { return hero.data_id == data->id; });
    // An owned hero is rated with the battle preset, so the result can differ between a fight and
    // the menus.
    return owned ? CommonUtil::GetFinalPower(owned, BattlePresetNum()) : GetBasePower(data);
}

BigInteger Utility::GetBasePower(const Row<CharacterData>& data) {
    using namespace CommonUtil;
    return GetFinalPower(GetBigGrowthValuePer(data->attack, data->attack_growth, 1, 1),
                         GetBigGrowthValuePer(data->hp, data->hp_growth, 1, 1),
                         GetGrowthValuePer(data->critical_chance, data->critical_chance_growth, 1, 1),
                         GetGrowthValuePer(data->critical_damage, data->critical_damage_growth, 1, 1));
}

int Utility::BattlePresetNum() {
    // The argument of value_or is evaluated in either case, so the player's row is read even when
    // a fight supplies its own preset.
    return Rules::Sources().presetInPlay().value_or(PlayerInfo()->preset_num);
}

}  // namespace asteron::Upgrade
