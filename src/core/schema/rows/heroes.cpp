/*
 * Builds log text for heroes and gives a team preset's numbered fields access by slot. The slot
 * methods all go through one helper, which turns a slot counted from 1 into a reference to the
 * matching field. Callers can therefore read or write the preset through the result, and a slot
 * outside the listed fields throws. The log text of an owned hero takes its name from the hero's
 * definition.
 */
#include "core/schema/rows/heroes.h"

#include <array>

#include "base/format.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

// The fields are passed in slot order, and their number sets the valid range. They must all have
// one type, as their addresses go into a single array.
template <class Field, class... Others>
Field& BySlot(int slot, Field& first, Others&... others) {
    // Slot 1 becomes index 0. Slot 0 becomes -1, which the cast turns into a huge index, so at()
    // throws std::out_of_range for it just as for a slot past the end. The array holds only
    // pointers, so the returned reference is to the preset's own field and outlives the array.
    return *std::array{&first, &others...}.at(static_cast<std::size_t>(slot - 1));
}

}  // namespace

std::string CharacterData::ToString() const {
    // The colour tags are part of the text and appear as they are where markup is not rendered.
    return Format("CHAR[TID({0})/G({1})/name(<color=yellow>{2}</color>)]", id, grade, ToText(name_text_id));
}

std::string PlayerCharacterData::ToString() const {
    // data_id has to name an existing CharacterData row, because the result is dereferenced at
    // once.
    const std::string name = ToText(GetRow<CharacterData>(data_id)->name_text_id);
    return Format("PCHAR[TID({0})/lv({1})/name({2})/costume({3})]", data_id, level, name, costume_id);
}

std::string& PlayerPresetData::Char(int slot) {
    // The order of the arguments is the slot order, so Char(2) is char_2. Swapping two of them
    // would compile and silently mix up the heroes.
    return BySlot(slot, char_1, char_2, char_3, char_4, char_5);
}

std::string& PlayerPresetData::Skill(int slot) {
    return BySlot(slot, skill_1, skill_2, skill_3, skill_4, skill_5);
}

int& PlayerPresetData::CharPower(int slot) {
    return BySlot(slot, char_1_power, char_2_power, char_3_power, char_4_power, char_5_power);
}

std::string& PlayerPresetData::PvPAttackType(int slot) {
    // Only three fields are listed here and in the methods below, so slot 4 throws although Char
    // accepts it.
    return BySlot(slot, pvp_attack_type_1, pvp_attack_type_2, pvp_attack_type_3);
}

std::string& PlayerPresetData::CharData(int slot) {
    return BySlot(slot, char_data_1, char_data_2, char_data_3);
}

int& PlayerPresetData::CharLv(int slot) {
    return BySlot(slot, char_1_lv, char_2_lv, char_3_lv);
}

BigInteger& PlayerPresetData::CharAttackPoint(int slot) {
    return BySlot(slot, char_1_attack_point, char_2_attack_point, char_3_attack_point);
}

BigInteger& PlayerPresetData::CharHpPoint(int slot) {
    return BySlot(slot, char_1_hp_point, char_2_hp_point, char_3_hp_point);
}

BigInteger& PlayerPresetData::CharSpeedPoint(int slot) {
    return BySlot(slot, char_1_speed_point, char_2_speed_point, char_3_speed_point);
}

float& PlayerPresetData::CharCriticalChance(int slot) {
    return BySlot(slot, char_1_critical_chance, char_2_critical_chance, char_3_critical_chance);
}

float& PlayerPresetData::CharCriticalDamage(int slot) {
    return BySlot(slot, char_1_critical_damage, char_2_critical_damage, char_3_critical_damage);
}

float& PlayerPresetData::CharDefence(int slot) {
    return BySlot(slot, char_1_defence, char_2_defence, char_3_defence);
}

}  // namespace asteron
