// The sample tables from their saved bundles to typed rows, and how that grows with ten times the rows.
//
// Timed one after the other, each size meets another moment of a busy machine, and the quotient swings with that. So
// the two sizes take turns: each round times ten loads of the sample tables and then one load of the multiplied ones,
// which last about as long, each after a load of the same size that is not timed, so that both find the heap as large
// as they need. Each size keeps its fastest round, which other processes disturbed least.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "base/paths.h"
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
constexpr int kRounds = 15;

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

/// The bundles of every table with each record `copies` times, in a data folder of their own.
std::filesystem::path Saved(const std::filesystem::path& folder, int copies) {
    Paths::SetData(folder);
    for (const RowType& type : RowTypes()) {
        if (!type.table.empty()) {
            TableBundles::Save(type.table, TableBundles::Pack(type.table, Multiplied(type, copies), kKey));
        }
    }
    return folder;
}

/// The mean wall-clock seconds of `loads` loads of the bundles in `folder`, after one load that is not timed.
double SecondsPerLoad(const std::filesystem::path& folder, int loads) {
    Paths::SetData(folder);
    LoadAll();
    const auto start = std::chrono::steady_clock::now();
    for (int load = 0; load < loads; ++load) {
        LoadAll();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / loads;
}

void Run() {
    DataBuilder::key = kKey;
    const std::filesystem::path folder = Paths::Data();
    const std::filesystem::path sample = Saved(folder / "sample", 1);
    const std::filesystem::path multiplied = Saved(folder / "multiplied", kManyCopies);
    double sampleSeconds = std::numeric_limits<double>::infinity();
    double multipliedSeconds = sampleSeconds;
    for (int round = 0; round < kRounds; ++round) {
        sampleSeconds = std::min(sampleSeconds, SecondsPerLoad(sample, kManyCopies));
        multipliedSeconds = std::min(multipliedSeconds, SecondsPerLoad(multiplied, 1));
    }
    Bench::Report("table_load", sampleSeconds * 1000, "ms");
    Bench::Report("table_load_tenfold", multipliedSeconds / sampleSeconds, "x");
}

const Bench::Registration kRegistration("table_load", Run);

}  // namespace
}  // namespace asteron
