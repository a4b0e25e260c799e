/*
 * Turns the text of a table file into rows in the store. The header is matched once with the
 * layout of the row type, which gives a list of fields by column position, and each record then
 * fills a new row through that list. A fault in the header ends the whole load, while a fault in a
 * record costs only that record.
 */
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

// A record may have fewer cells than there are columns; the remaining fields keep what `make` gave
// them.
std::shared_ptr<void> ConvertRecord(const RowType& type, const Columns& columns, CsvRecord& record) {
    if (record.size() > columns.size()) {
        throw std::invalid_argument(fmt::format("{} cells under {} columns", record.size(), columns.size()));
    }
    std::shared_ptr<void> row = type.make();
    for (std::size_t index = 0; index < record.size(); ++index) {
        std::string& text = record[index];
        // "[1,2]" is parsed as JSON, while "12" stays a string that the field's Read has to
        // convert. The text is moved out, so the cells of the record must not be used afterwards.
        const Json cell = text.starts_with('[') ? Json::Parse(text) : Json(std::move(text));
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
    while (std::optional<CsvRecord> record = records.Next()) {
        // A record without an id, such as a blank line, is skipped and does not count as a fault.
        if (record->front().empty()) {
            continue;
        }
        // Copied beforehand, because ConvertRecord empties the cells and the message still needs
        // the id.
        const std::string id = record->front();
        try {
            store.Put(type, ConvertRecord(type, columns, *record));
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{} \"{}\": {}", type.dataName, id, error.what()));
            Log::Error("{}", faults.back());
        }
    }
    return faults;
}

}  // namespace asteron
