// The sample tables from their saved bundles to typed rows, and how that grows with ten times the rows.
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "base/strings.h"
#include "bench/support/bench.h"
#include "core/tables/csv_parser.h"
#include "core/tables/data_builder.h"
#include "core/tables/table_bundles.h"
#include "core/tables/table_files.h"

namespace asteron {
namespace {

constexpr int kKey = 77;
constexpr int kManyCopies = 10;

std::string Quoted(const CsvRecord& record) {
    CsvRecord cells;
    for (const std::string& cell : record) {
        cells.push_back('"' + Replace(cell, "\"", "\"\"") + '"');
    }
    return Join(cells, ",") + '\n';
}

/// The table with each record repeated. A digit in front of the first cell, where that is a key, makes it a new row.
std::string Multiplied(const RowType& type, int copies) {
    std::string text = GatherTable(type.table);
    const bool hasFreeKeys = type.table != "Itemtype";
    std::string added;
    for (int copy = 1; copy < copies; ++copy) {
        CsvParser records = CsvParser::ParseHeadAndTail(text).tail;
        while (std::optional<CsvRecord> record = records.Next()) {
            if (hasFreeKeys && !record->front().empty()) {
                record->front().insert(0, std::to_string(copy));
            }
            added += Quoted(*record);
        }
    }
    return text + added;
}

void LoadAll() {
    DataStore store;
    for (const RowType& type : RowTypes()) {
        if (!type.table.empty() && !TableBundles::Load(store, type).empty()) {
            throw std::runtime_error(fmt::format("{} has bad records", type.table));
        }
    }
}

double SecondsToLoad(int copies) {
    for (const RowType& type : RowTypes()) {
        if (!type.table.empty()) {
            TableBundles::Save(type.table, TableBundles::Pack(type.table, Multiplied(type, copies), kKey));
        }
    }
    return Bench::SecondsPerCall(LoadAll);
}

void Run() {
    DataBuilder::key = kKey;
    const double seconds = SecondsToLoad(1);
    Bench::Report("table_load", seconds * 1000, "ms");
    Bench::Report("table_load_tenfold", SecondsToLoad(kManyCopies) / seconds, "x");
}

const Bench::Registration kRegistration("table_load", Run);

}  // namespace
}  // namespace asteron
