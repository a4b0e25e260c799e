/*
 * Builds the log and display texts of item records and turns a daily package's reward columns into
 * an ItemStruct.
 */
#include "core/schema/records/items.h"

#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/equipment.h"
#include "core/store/net_data_util.h"

namespace asteron::S {

std::string ItemStruct::ToString() const {
    return Format("item({0}/{1}/{2})", item_type, item_value, item_amount);
}

ItemStruct DailyPackageStruct::itemStruct() const {
    return {NetDataUtil::ToEnum<E::ItemType>(reward_type), reward_value, reward_amount};
}

std::string RandomBoxItemStruct::ItemName() const {
    // The type and value must name a known item, since the result of the lookup is dereferenced at
    // once.
    const std::string name = ToText(NetDataUtil::GetItemData(item_type, item_value)->NameId());
    // Only equipment needs the second lookup: grade "A" and name "Glove" give "A Glove".
    return item_type == E::ItemType::equip ? GetRow<EquipData>(item_value)->grade + " " + name : name;
}

std::string RandomBoxItemStruct::ItemFullName() const {
    return ItemName() + " " + ExtensionContainer::ToShortString(item_amount);
}

}  // namespace asteron::S
