/*
 * Writes tables as comma-separated text and keeps a list of the tables to generate. Add turns each
 * row into a quoted record, and Close reports whether the writing succeeded.
 */
#include "tools/table-gen/table_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace asteron::tablegen {
namespace {

constexpr std::string_view kLeadingRecords = "# Written by tools/table-gen at build time.\n#\n#\n#\n#\n";
constexpr double kFirstFourDigitNumber = 1000;

std::string Quoted(std::string_view text) {
    if (text.find_first_of(",\"\n") == std::string_view::npos) {
        return std::string(text);
    }
    // A quote inside the text is doubled, so a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char character : text) {
        quoted.append(character == '"' ? 2 : 1, character);
    }
    return quoted + '"';
}

std::string Record(const std::vector<Cell>& row, std::string Cell::* member) {
    std::string record;
    for (const Cell& cell : row) {
        record += (&cell == &row.front() ? "" : ",") + Quoted(cell.*member);
    }
    return record + '\n';
}

}  // namespace

TableWriter::TableWriter(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    out.open(file, std::ios::binary);
}

void TableWriter::Add(const std::vector<Cell>& row) {
    const std::string columns = Record(row, &Cell::column);
    // An empty header means that no row has been written yet. Later rows are checked before their
    // text goes out.
    if (header.empty()) {
        header = columns;
        out << kLeadingRecords << header;
    } else if (columns != header) {
        throw std::logic_error("a row has other columns than the first: " + columns);
    }
    out << Record(row, &Cell::text);
}

void TableWriter::Close() {
    out.close();
    // Stream errors stick, so a failed open or an earlier failed write also shows up here.
    if (!out) {
        throw std::runtime_error("the file cannot be written");
    }
}

GeneratedTable::GeneratedTable(std::string_view file, void (*write)(TableWriter&)) : file(file), write(write) {
    All().push_back(this);
}

std::vector<const GeneratedTable*>& GeneratedTable::All() {
    // A local static is built on first use, so constants in different source files can register in
    // any order.
    static std::vector<const GeneratedTable*> tables;
    return tables;
}

std::string BigAmount(double amount) {
    std::string zeros;
    // 123456 is divided down to 123.456 with three zeros kept, giving 123000; 0.2 rounds to 0 and
    // is raised to 1.
    for (; amount >= kFirstFourDigitNumber; amount /= 10) {
        zeros += '0';
    }
    return std::to_string(std::max(1L, std::lround(amount))) + zeros;
}

}  // namespace asteron::tablegen
