// Records to and from JSON, by field name. Include this from sources only.
//
// A record is a struct with `ASTERON_FIELDS` or `BOOST_DESCRIBE_STRUCT`. Its fields may be texts, numbers, booleans,
// big integers, date-times, vectors, `Json`, described enumerations, other records, and vectors or optionals of these.
// Keys match exactly or else with letter case ignored (only exactly when the record declares `kExactKeys`). Unknown
// keys are ignored and absent ones leave the default. Scalars may arrive as strings; enumerations by name or number.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/geometry.h"
#include "base/json.h"
#include "core/schema/describe.h"
#include "core/schema/numbered_fields.h"
#include "core/schema/record_layout.h"

namespace asteron {

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, BigInteger& value);
void ReadJson(const Json& json, DateTime& value);
void ReadJson(const Json& json, Vector2& value);
void ReadJson(const Json& json, Vector3& value);
void ReadJson(const Json& json, Json& value);
template <class T>
    requires std::is_enum_v<T>
void ReadJson(const Json& json, T& value);
template <class T>
void ReadJson(const Json& json, std::optional<T>& value);
template <class T>
void ReadJson(const Json& json, std::vector<T>& values);
template <DescribedRecord T>
void ReadJson(const Json& json, T& record);

Json ToJson(const std::string& value);
Json ToJson(const char* value);
Json ToJson(int value);
Json ToJson(std::int64_t value);
Json ToJson(float value);
Json ToJson(double value);
Json ToJson(bool value);
Json ToJson(const BigInteger& value);
Json ToJson(const DateTime& value);
Json ToJson(Vector2 value);
Json ToJson(Vector3 value);
Json ToJson(const Json& value);
/// An enumeration is written as its number.
template <class T>
    requires std::is_enum_v<T>
Json ToJson(T value);
template <class T>
Json ToJson(const std::optional<T>& value);
template <class T>
Json ToJson(const std::vector<T>& values);
template <DescribedRecord T>
Json ToJson(const T& record);

/// Throws, naming the field, when a value does not fit. Null gives an empty text, list, record or date-time, but is no
/// number, boolean, enumeration or vector.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

/// Reads a column that holds JSON as text, such as `SkillData::skill_json`.
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

namespace json_convert {

/// The elements of an array; none for null. Anything else throws.
std::span<const Json> Elements(const Json& json);
/// The text of a string, number or boolean. Anything else throws.
std::string ScalarText(const Json& json);

template <class T>
void AddField(RecordLayout& layout, std::string name, const void* record, const T& field) {
    layout.fields.push_back({
        .name = std::move(name),
        .offset = reinterpret_cast<const char*>(&field) - static_cast<const char*>(record),
        .read = [](const Json& json, void* value) { ReadJson(json, *static_cast<T*>(value)); },
        .write = [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
    });
}

template <class T, int Count>
void AddField(RecordLayout& layout, std::string name, const void* record, const NumberedFields<T, Count>& run) {
    for (int index = 0; index < Count; ++index) {
        AddField(layout, name + '_' + std::to_string(index), record, run[index]);
    }
}

template <class T, template <class...> class List, class... Members>
RecordLayout MakeLayout(List<Members...>) {
    const T record{};
    RecordLayout layout{.exactKeys = requires {T::kExactKeys;
}
};  // namespace json_convert
(AddField(layout, Members::name, &record, record.*Members::pointer), ...);
return layout;
}  // namespace asteron

}  // namespace json_convert

template <DescribedRecord T>
const RecordLayout& LayoutOf() {
    using namespace boost::describe;
    static const RecordLayout layout = json_convert::MakeLayout<T>(describe_members<T, mod_public | mod_inherited>());
    return layout;
}

template <class T>
    requires std::is_enum_v<T>
void ReadJson(const Json& json, T& value) {
    const std::string text = json_convert::ScalarText(json);
    const std::optional<T> exact = TryParseEnum<T>(text);
    value = exact ? *exact : ParseEnum<T>(text, /*ignoreCase=*/true);
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
    value = json.IsNull() ? std::nullopt : std::optional<T>(FromJson<T>(json));
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& element : json_convert::Elements(json)) {
        values.push_back(FromJson<T>(element));
    }
}

template <DescribedRecord T>
void ReadJson(const Json& json, T& record) {
    LayoutOf<T>().Read(json, &record);
}

template <class T>
    requires std::is_enum_v<T>
Json ToJson(T value) {
    return ToJson(static_cast<int>(value));
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json();
}

template <class T>
Json ToJson(const std::vector<T>& values) {
    Json array = Json::Array();
    for (const T& value : values) {
        array.Add(ToJson(value));
    }
    return array;
}

template <DescribedRecord T>
Json ToJson(const T& record) {
    return LayoutOf<T>().Write(&record);
}

}  // namespace asteron
