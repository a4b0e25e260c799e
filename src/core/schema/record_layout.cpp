/*
 * Reads and writes a record of any type through its list of fields, each with a name, an offset
 * and two conversion functions. The record arrives as an untyped pointer, so it must be of the
 * type that the layout was built from.
 */
#include "core/schema/record_layout.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "base/json.h"
#include "base/strings.h"

namespace asteron {

void RecordLayout::Field::Read(const Json& json, void* record) const {
    try {
        read(json, static_cast<char*>(record) + offset);
    } catch (const std::exception& error) {
        // Nested records add their names from the inside out, as in "enemy_groups: enemy_ids:
        // ...".
        throw std::invalid_argument(fmt::format("{}: {}", name, error.what()));
    }
}

const RecordLayout::Field* RecordLayout::Find(std::string_view key) const {
    auto found = std::ranges::find(fields, key, &Field::name);
    // The exact match goes first, so fields that differ only in case each keep their own key.
    if (found == fields.end() && !exactKeys) {
        found = std::ranges::find_if(fields, [&](const Field& field) { return EqualsIgnoreCase(field.name, key); });
    }
    return found == fields.end() ? nullptr : &*found;
}

void RecordLayout::Read(const Json& json, void* record) const {
    if (!json.IsObject() && !json.IsNull()) {
        throw std::invalid_argument("a record must be a JSON object");
    }
    // Fields are filled one by one, so a throw leaves the earlier ones changed.
    for (const auto& [key, value] : json.Members()) {
        if (const Field* field = Find(key)) {
            field->Read(value, record);
        }
    }
}

Json RecordLayout::Write(const void* record) const {
    Json object = Json::Object();
    std::vector<Json::Member>& members = object.EditMembers();
    members.reserve(fields.size());
    for (const Field& field : fields) {
        // Keys follow the order of `fields`.
        members.emplace_back(field.name, field.write(static_cast<const char*>(record) + field.offset));
    }
    return object;
}

}  // namespace asteron
