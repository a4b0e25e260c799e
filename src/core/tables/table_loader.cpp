#include "core/tables/table_loader.h"

#include <set>
#include <stdexcept>

#include "base/json.h"
#include "base/log.h"
#include "core/schema/record_layout.h"
#include "core/tables/csv_parser.h"

namespace asteron {
namespace {

/// The field that each column fills; null for a column that the row does not have.
using Columns = std::vector<const RecordLayout::Field*>;

Columns MatchColumns(const RowType& type, const CsvRecord& header) {
    Columns columns;
    std::set<std::string_view> names;
    for (const std::string& name : header) {
        if (!names.insert(name).second) {
            throw std::runtime_error(fmt::format("Table {} has two columns named \"{}\"", type.table, name));
        }
        columns.push_back(type.layout->Find(name));
    }
    return columns;
}

std::shared_ptr<void> ConvertRecord(const RowType& type, const Columns& columns, const CsvRecord& record) {
    if (record.size() > columns.size()) {
        throw std::invalid_argument(fmt::format("{} cells under {} columns", record.size(), columns.size()));
    }
    std::shared_ptr<void> row = type.make();
    for (std::size_t index = 0; index < record.size(); ++index) {
        const Json cell = record[index].starts_with('[') ? Json::Parse(record[index]) : Json(record[index]);
        if (columns[index] != nullptr) {
            columns[index]->Read(cell, row.get());
        }
    }
    return row;
}

}  // namespace

std::vector<std::string> LoadTable(DataStore& store, const RowType& type, std::string_view csv) {
    auto [header, records] = CsvParser::ParseHeadAndTail(csv);
    if (!header) {
        return {};
    }
    const Columns columns = MatchColumns(type, *header);

    std::vector<std::string> faults;
    while (const std::optional<CsvRecord> record = records.Next()) {
        if (record->front().empty()) {
            continue;
        }
        try {
            store.Put(type, ConvertRecord(type, columns, *record));
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{} \"{}\": {}", type.dataName, record->front(), error.what()));
            Log::Error("{}", faults.back());
        }
    }
    return faults;
}

}  // namespace asteron
