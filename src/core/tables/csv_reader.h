#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

/// A simpler reader than `CsvParser`, which the game's tables do not use: a record is a line, and cells lose their
/// outer quotes and all backslashes. Lines whose first cell is empty are skipped.
namespace asteron::CSVReader {

using Value = std::variant<int, float, std::string>;
using Record = OrderedMap<std::string, Value>;

/// Reads the text resource `file`, a path in the content without ".csv", whose first line is the header. A cell that
/// reads as a number becomes one.
std::vector<Record> Read(std::string_view file);
std::vector<Record> ReadToData(std::string_view file);
std::vector<Record> ReadText(std::string_view text);

/// A line's cells, each after its column's name.
using NamedCells = std::vector<std::pair<std::string, std::string>>;
/// The lines after the header, which is the line at `headerIndex`.
std::vector<NamedCells> SplitLines(std::string_view text, std::size_t headerIndex);

/// For a text whose sixth line is the header: a lazy range with one `create()` for each later line, filled by
/// `add(object, columnName, cell)`.
template <class Create, class Add>
auto Parse(std::string_view text, Create create, Add add) {
    constexpr std::size_t kHeaderIndex = 5;
    return SplitLines(text, kHeaderIndex) | std::views::transform([create, add](const NamedCells& cells) {
               auto object = create();
               for (const auto& [name, cell] : cells) {
                   add(object, name, cell);
               }
               return object;
           });
}

}  // namespace asteron::CSVReader
