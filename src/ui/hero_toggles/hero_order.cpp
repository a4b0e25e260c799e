#include "ui/hero_toggles/hero_order.h"

#include <algorithm>
#include <stdexcept>

#include "core/rules/heroes.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "ui/hero_toggles/list_sort.h"

namespace asteron::Upgrade {
namespace {

/// The grades of one hero share the length of their ids and this many leading digits.
constexpr size_t kFamilyDigits = 2;

int Prefer(bool isLeftPreferred, bool isRightPreferred) {
    return static_cast<int>(isRightPreferred) - static_cast<int>(isLeftPreferred);
}

BigInteger NumberOf(const Row<CharacterData>& hero) {
    return hero && !hero->id.empty() ? BigInteger::Parse(hero->id) : BigInteger();
}

}  // namespace

CharacterType CharacterTypeOf(std::string_view controllerName) {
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
        return hero && IsOfFamily(hero->anim_controller_name, family);
    });
}

bool Utility::IsUnLock(const Row<CharacterData>& charData) {
    const std::string& id = charData->id;
    return std::ranges::any_of(AllRows<PlayerCharacterData>(), [&](const auto& owned) {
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
    return (NumberOf(left) - NumberOf(right)).Sign();
}

std::vector<Row<CharacterData>> Utility::SortedBaseHeroes() {
    using Hero = const Row<CharacterData>&;
    ListSort<Row<CharacterData>> order;
    for (int (*step)(Hero, Hero) :
         {CompareByRizuru, CompareByTeamSettingOrder, CompareByUnLock, CompareByCharacterTID}) {
        order.Add(step);
    }
    auto heroes = RowsWhere<CharacterData>([](const CharacterData& hero) { return hero.grade == 1; });
    order.Sort(heroes);
    return heroes;
}

}  // namespace asteron::Upgrade
