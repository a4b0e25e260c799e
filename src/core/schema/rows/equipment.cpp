/*
 * Builds log text for equipment and relics, both definitions and owned pieces. Definitions carry
 * their own name text id, while owned rows first look up their definition to find it. Two of the
 * owned types look up by id and need the row to exist; the hero's exclusive equipment searches by
 * key and grade and copes with a missing row.
 */
#include "core/schema/rows/equipment.h"

#include "base/format.h"
#include "base/strings.h"
#include "core/store/rows.h"

namespace asteron {

std::string EquipData::ToString() const {
    return Format("EQUIP({0}/{1}/{2})", ToText(name_text_id), grade, id);
}

std::string CharacterEquipData::ToString() const {
    // Prints the key and not the sequence that Id() returns. Together with the grade, the key
    // still tells the rows apart.
    return Format("EQUIP({0}/{1}/{2})", ToText(name_text_id), grade, key);
}

std::string PlayerEquipData::ToString() const {
    // The lookup result is dereferenced at once, so equip_id has to name an existing EquipData
    // row.
    return Format("Equip({0}/{1}/{2}/{3})", ToText(GetRow<EquipData>(equip_id)->name_text_id), id, equip_id, level);
}

std::string PlayerCharEquipData::ToString() const {
    // A lookup by id would not work here, because CharacterEquipData is keyed by sequence and
    // data_id holds its key. The grade must match too, since one key has a row for each of its
    // grades. Case is ignored in the key only.
    const auto definition = FindRowIf<CharacterEquipData>(
        [&](const CharacterEquipData& row) { return EqualsIgnoreCase(row.key, data_id) && row.grade == grade; });
    // With no matching row the name is left empty and the rest is still printed.
    return Format("CEquip({0}/{1}/{2}/{3})", definition ? ToText(definition->name_text_id) : "", data_id, grade, count);
}

std::string PlayerRelicData::ToString() const {
    // As with equipment, relic_id has to name an existing RelicData row.
    return Format("Relic({0}/{1}/{2}/{3})", ToText(GetRow<RelicData>(relic_id)->name_text_id), id, relic_id, level);
}

}  // namespace asteron
