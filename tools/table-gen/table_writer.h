#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace asteron::tablegen {

/// One cell of a row, with the name of its column.
struct Cell {
    template <class T>
    Cell(std::string_view column, const T& value) : column(column), text(fmt::format("{}", value)) {}

    std::string column;
    std::string text;
};

/// Writes one table file. The first row names the columns; a row with other columns throws.
class TableWriter {
public:
    explicit TableWriter(const std::filesystem::path& file);

    void Add(const std::vector<Cell>& row);
    /// Throws when the file could not be written in full.
    void Close();

private:
    std::ofstream out;
    std::string header;
};

/// A file that the build generates. Declare one as a constant in the source that fills it:
///     const GeneratedTable kStages("Stage/main_road.csv", WriteStages);
struct GeneratedTable {
    GeneratedTable(std::string_view file, void (*write)(TableWriter&));

    static std::vector<const GeneratedTable*>& All();

    std::string_view file;
    void (*write)(TableWriter&);
};

/// An amount of any size as the digits of a big integer: rounded to three significant digits, and at least 1.
std::string BigAmount(double amount);

}  // namespace asteron::tablegen
