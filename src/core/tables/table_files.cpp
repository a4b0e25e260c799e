/*
 * Collects the text of a table from its files in the project's content folders and passes it on
 * for loading. Each file's header is checked against the longest one met so far, and the records
 * behind it are appended. The result has the shape of a single table file again, so LoadTable
 * needs no knowledge of the split.
 */
#include "core/tables/table_files.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "core/tables/csv_parser.h"
#include "core/tables/table_loader.h"

namespace asteron {
namespace {

// Takes the place of the five records that LoadTable's parser expects ahead of the header.
constexpr std::string_view kFreeRecords = "-\n-\n-\n-\n-\n";

std::vector<std::filesystem::path> FilesOf(std::string_view table, std::span<const std::filesystem::path> folders) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& folder : folders) {
        if (const auto whole = folder / (std::string(table) + ".csv"); std::filesystem::exists(whole)) {
            files.push_back(whole);
        }
        std::ranges::copy(Files::List(folder / table, ".csv"), std::back_inserter(files));
    }
    return files;
}

// True when the shorter record is the beginning of the longer: "id,name" fits "id,name,price", but
// "id,price" does not. An empty record fits every other, which lets the first file through while
// no header is known yet.
bool OneStartsTheOther(const CsvRecord& a, const CsvRecord& b) {
    const auto [restOfA, restOfB] = std::ranges::mismatch(a, b);
    return restOfA == a.end() || restOfB == b.end();
}

}  // namespace

std::string GatherTable(std::string_view table, std::span<const std::filesystem::path> folders) {
    CsvRecord header;
    std::string records;
    for (const std::filesystem::path& file : FilesOf(table, folders)) {
        const std::string text = Files::Read(file);
        const auto [head, tail] = CsvParser::ParseHeadAndTail(text);
        if (!head) {
            throw FileError(file, "a table file needs five free records and a header");
        }
        if (!OneStartsTheOther(header, *head)) {
            throw FileError(file, "its sixth record is not the table's header " + Join(header, ","));
        }
        // The longest header wins. Records from a file with a shorter one have fewer cells, which
        // ConvertRecord accepts.
        if (head->size() > header.size()) {
            header = *head;
        }
        // Without a line break here, the last record of one file would run into the first of the
        // next.
        records += tail.Rest();
        if (!records.ends_with('\n')) {
            records += '\n';
        }
    }
    return std::string(kFreeRecords) + Join(header, ",") + '\n' + records;
}

std::string GatherTable(std::string_view table) {
    return GatherTable(table, std::array{Paths::Content() / "tables", Paths::Generated() / "tables"});
}

void LoadContentTables(DataStore& store) {
    for (const RowType& type : RowTypes()) {
        if (type.table.empty()) {
            continue;
        }
        // By the time this throws, the good rows of the table and all earlier tables are already
        // in the store.
        if (const auto faults = LoadTable(store, type, GatherTable(type.table)); !faults.empty()) {
            throw std::runtime_error(faults.front());
        }
    }
}

}  // namespace asteron
