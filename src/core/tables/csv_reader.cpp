/*
 * Turns text into records by cutting it into lines and each line into cells, which are then paired
 * with the header's names. `SplitLines` does all of this and leaves the cells as text; `ReadText`
 * adds the conversion to numbers, and `Read` adds the fetching of the file.
 */
#include "core/tables/csv_reader.h"

#include <algorithm>

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"

namespace asteron::CSVReader {
namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end);
        // Either pair counts as one break, while `\n\n` is two with an empty line between them.
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
}

/// Splits at each comma that an even number of quotes follows.
std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells(1);
    // In `a,"b,c"` two quotes follow the first comma, which splits, and one follows the second,
    // which stays in its cell.
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char letter : line) {
        if (letter == ',' && quotesAhead % 2 == 0) {
            cells.emplace_back();
            continue;
        }
        quotesAhead -= letter == '"' ? 1 : 0;
        cells.back() += letter;
    }
    return cells;
}

std::string Cleaned(std::string cell) {
    // For a cell of quotes alone the search gives `npos`, and adding 1 wraps to 0, so everything
    // is erased.
    cell.erase(cell.find_last_not_of('"') + 1);
    cell.erase(0, cell.find_first_not_of('"'));
    std::erase(cell, '\\');
    return cell;
}

Value Typed(const std::string& cell) {
    // Whole numbers are tried first, or "7" could end up as a float.
    if (const auto whole = TryParseInt(cell)) {
        return *whole;
    }
    if (const auto real = TryParseFloat(cell)) {
        return *real;
    }
    return cell;
}

}  // namespace

std::vector<NamedCells> SplitLines(std::string_view text, std::size_t headerIndex) {
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.size() <= headerIndex) {
        return {};
    }
    // Names are taken as written: unlike the cells below, they keep quotes and backslashes.
    const std::vector<std::string> header = Cells(lines[headerIndex]);

    std::vector<NamedCells> records;
    for (std::size_t index = headerIndex + 1; index < lines.size(); ++index) {
        const std::vector<std::string> cells = Cells(lines[index]);
        // Tested before cleaning, so a line that starts with an empty pair of quotes is kept.
        if (cells.front().empty()) {
            continue;
        }
        NamedCells& record = records.emplace_back();
        // A short line lacks its last columns, and cells beyond the header are dropped.
        for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
            record.emplace_back(header[column], Cleaned(cells[column]));
        }
    }
    return records;
}

std::vector<Record> ReadText(std::string_view text) {
    std::vector<Record> records;
    for (const NamedCells& cells : SplitLines(text, 0)) {
        Record& record = records.emplace_back();
        for (const auto& [name, cell] : cells) {
            // Of two columns with one name, the later cell wins.
            record.insert_or_assign(name, Typed(cell));
        }
    }
    return records;
}

std::vector<Record> Read(std::string_view file) {
    return ReadText(Files::Read(Paths::Content() / (std::string(file) + ".csv")));
}

std::vector<Record> ReadToData(std::string_view file) {
    return Read(file);
}

}  // namespace asteron::CSVReader
