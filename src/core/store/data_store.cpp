/*
 * Keeps the rows of every registered type in type-erased tables, picked by RowType::index. JSON
 * answers enter through SetRows, which hands single objects to SetData; that makes an empty row,
 * reads the JSON into it and passes it to Put. Put and Remove keep each table's list of rows and
 * its map of ids in step, and lookups by id rely on that.
 */
#include "core/store/data_store.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fmt/core.h>

#include "base/json.h"
#include "core/schema/record_layout.h"

namespace asteron {
namespace {

/// Lets a table be searched with a view, without a copy of the id.
struct IdHash : std::hash<std::string_view> {
    using is_transparent = void;
};

}  // namespace

// Each value in placeById is an index into rows, and each index of rows appears there once.
struct DataStore::Table {
    std::vector<std::shared_ptr<void>> rows;
    std::unordered_map<std::string, std::size_t, IdHash, std::equal_to<>> placeById;
    bool isLoaded = false;
};

// One table for each registered type, so every RowType::index fits. The special members are
// defined here because Table is complete only in this file.
DataStore::DataStore() : tables(RowTypes().size()) {}
DataStore::DataStore(DataStore&&) noexcept = default;
DataStore& DataStore::operator=(DataStore&&) noexcept = default;
DataStore::~DataStore() = default;

// The fresh tables reset isLoaded too. A row that a handle still shares lives on outside the
// store.
void DataStore::Clear() {
    *this = DataStore();
}

void DataStore::SetData(const RowType& type, const Json& json) {
    if (json.IsNull()) {
        return;
    }
    std::shared_ptr<void> row = type.make();
    // The row is stored only after the whole read, so a failed conversion leaves an earlier row
    // with the same id in place.
    try {
        type.layout->Read(json, row.get());
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("{}: {}", type.dataName, error.what()));
    }
    Put(type, std::move(row));
}

void DataStore::SetRows(const Json& answer) {
    for (const auto& [key, value] : answer.Members()) {
        const RowType* type = FindRowType(key);
        if (type == nullptr) {
            continue;
        }
        // An empty array marks the table as loaded though it stores nothing; null leaves the flag
        // as it was.
        tables.at(type->index).isLoaded |= !value.IsNull();
        // A lone object is walked as a span of one.
        for (const Json& row : value.IsArray() ? std::span(value.Items()) : std::span(&value, 1)) {
            SetData(*type, row);
        }
    }
}

Json DataStore::TableJson(const RowType& type) const {
    Json array = Json::Array();
    for (const std::shared_ptr<void>& row : Rows(type)) {
        array.Add(type.layout->Write(row.get()));
    }
    return array;
}

std::shared_ptr<void> DataStore::Find(const RowType& type, std::string_view id) const {
    const Table& table = tables.at(type.index);
    const auto found = table.placeById.find(id);
    return found == table.placeById.end() ? nullptr : table.rows[found->second];
}

std::shared_ptr<void> DataStore::Get(const RowType& type, std::string_view id) const {
    if (std::shared_ptr<void> row = Find(type, id)) {
        return row;
    }
    throw std::out_of_range(fmt::format("{} has no row \"{}\"", type.dataName, id));
}

std::span<const std::shared_ptr<void>> DataStore::Rows(const RowType& type) const {
    return tables.at(type.index).rows;
}

bool DataStore::IsLoaded(const RowType& type) const {
    return tables.at(type.index).isLoaded;
}

void DataStore::Put(const RowType& type, std::shared_ptr<void> row) {
    std::string id = type.idOf(row.get());
    if (id.empty()) {
        return;
    }
    Table& table = tables.at(type.index);
    table.isLoaded = true;
    // In a table of three rows a new id gets place 3, which is where push_back puts the row. A
    // known id keeps its place and only the object there is exchanged.
    const auto [place, isNew] = table.placeById.try_emplace(std::move(id), table.rows.size());
    if (isNew) {
        table.rows.push_back(std::move(row));
    } else {
        table.rows[place->second] = std::move(row);
    }
}

void DataStore::Remove(const RowType& type, std::string_view id) {
    Table& table = tables.at(type.index);
    const auto found = table.placeById.find(id);
    if (found == table.placeById.end()) {
        return;
    }
    const std::size_t removed = found->second;
    table.placeById.erase(found);
    table.rows.erase(table.rows.begin() + static_cast<std::ptrdiff_t>(removed));
    // The rows behind the gap have moved up by one: when place 1 of four goes, places 2 and 3
    // become 1 and 2.
    for (auto& [otherId, place] : table.placeById) {
        if (place > removed) {
            --place;
        }
    }
}

}  // namespace asteron
