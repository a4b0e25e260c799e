/*
 * Finds the row that names an item and gives it a sprite, whatever kind of item it is. BindingOf
 * maps an item type to a row type and to the matching instance of Describe, which turns a row of
 * that type into the common IItemKey. GetItemData and HasItemRow both start from that mapping but
 * treat an unknown id differently.
 */
#include "core/store/item_key.h"

#include "core/schema/records/items.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/net_data_util.h"

namespace asteron::NetDataUtil {
namespace {

// A type without NameId() still compiles here and yields none, so a kind can be bound to a table
// that cannot name its items. The result is a copy that no store holds.
template <class T>
Row<IItemKey> Describe(std::string_view id) {
    if constexpr (requires(T row) { row.NameId(); }) {
        if (const Row<T> row = FindRow<T>(id)) {
            return MakeRow<IItemKey>({row->Id(), row->NameId(), row->Icon()});
        }
    }
    return {};
}

// Both pointers stay null for a kind that is bound to no table.
struct Binding {
    const RowType* type = nullptr;
    Row<IItemKey> (*describe)(std::string_view id) = nullptr;
};

template <class T>
Binding BoundTo() {
    return {&RowTypeOf<T>(), &Describe<T>};
}

Binding BindingOf(E::ItemType type) {
    using enum E::ItemType;
    switch (type) {
        case currency:
            return BoundTo<CurrencyData>();
        case chip:
            return BoundTo<ChipData>();
        case stone:
            return BoundTo<StoneData>();
        case equip:
            return BoundTo<EquipData>();
        case character_equip:
            return BoundTo<CharacterEquipData>();
        case relic:
            return BoundTo<RelicData>();
        case gacha_chip:
        case gacha_equip:
        case gacha_relic:
        case gacha_pet:
            return BoundTo<GachaData>();
        case randombox:
            return BoundTo<RandomBoxData>();
        case gacha_coupon:
            return BoundTo<GachaCouponData>();
        case card:
            return BoundTo<CharacterCardData>();
        case pet:
            return BoundTo<PetData>();
        case costume:
            return BoundTo<Costume>();
        case pet_marble:
            return BoundTo<PetMarbleData>();
        case pet_piece:
            return BoundTo<PetPieceData>();
        default:
            return {};
    }
}

}  // namespace

const RowType* GetBindType(E::ItemType type) {
    return BindingOf(type).type;
}

Row<IItemKey> GetItemData(E::ItemType type, std::string_view value) {
    const Binding binding = BindingOf(type);
    const Row<IItemKey> own = binding.describe ? binding.describe(value) : nullptr;
    // The kind's row is stored under the enum member's name, so a chip with an unknown id still
    // gets the name and icon of its kind.
    return own ? own : Describe<ItemTypeData>(EnumName(type));
}

bool HasItemRow(E::ItemType type, std::string_view value) {
    // The bound table is asked directly, because GetItemData would fall back to the kind's row and
    // so find something even for an unknown id.
    const RowType* own = GetBindType(type);
    return own ? ClientStore().Find(*own, value) != nullptr : GetItemData(type, value) != nullptr;
}

Row<IItemKey> GetItemData(const S::ItemStruct& item) {
    return GetItemData(item.item_type, item.item_value);
}

}  // namespace asteron::NetDataUtil
