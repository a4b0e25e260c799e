#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace asteron {

using CsvRecord = std::vector<std::string>;

/// Splits UTF-8 text into records, one at a time; no text makes it fail. Blank lines give no record, white space before
/// a cell is dropped, and a quoted cell may hold delimiters, line breaks and doubled quotes. The text must outlive it.
class CsvParser {
public:
    struct Table;

    static CsvParser Parse(std::string_view text, char delimiter = ',', char qualifier = '"');
    static Table ParseHeadAndTail(std::string_view text, char delimiter = ',', char qualifier = '"');
    /// Skips the five free records that open a table file.
    static Table HeadAndTail(CsvParser source);

    /// None at the end of the text.
    std::optional<CsvRecord> Next();
    /// The text that is still unread.
    std::string_view Rest() const { return rest; }

private:
    CsvParser(std::string_view text, char delimiter, char qualifier);

    bool Take(std::string_view expected);
    bool TakeLineBreak();
    void SkipSpace();
    void ReadQuoted(std::string& cell);
    std::string ReadCell();

    std::string_view rest;
    char delimiter;
    char qualifier;
    /// The cells of the last record, which the next one likely has too. Not the most that any had: after one wide
    /// record, every short line would cost that width.
    std::size_t width = 0;
};

struct CsvParser::Table {
    std::optional<CsvRecord> head;  ///< None in a file of five records or fewer.
    CsvParser tail;
};

}  // namespace asteron
