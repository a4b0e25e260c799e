/*
 * Parses by using up `rest` from the front: each helper takes off the bytes it recognises and
 * leaves the others for the next, so their order of calls is the grammar. `Next` reads cells for
 * as long as a delimiter follows, then takes the line break. Copying a parser copies its position,
 * which is how `HeadAndTail` hands the unread part on.
 */
#include "core/tables/csv_parser.h"

#include <algorithm>
#include <array>

namespace asteron {
namespace {

constexpr int kFreeRecords = 5;

constexpr std::string_view kAsciiSpaces = " \t\v\f\r";
constexpr auto kWideSpaces = std::to_array<std::string_view>(
    {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
     "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"});

bool StartsWithLineBreak(std::string_view text) {
    return text.starts_with('\n') || text.starts_with("\r\n");
}

/// The length in bytes of the white space character that opens `text`, or 0.
std::size_t LeadingSpaceLength(std::string_view text) {
    if (static_cast<unsigned char>(text.front()) < 0x80) {
        return kAsciiSpaces.find(text.front()) == std::string_view::npos ? 0 : 1;
    }
    // Compared as whole UTF-8 sequences, so the length is that of the match: 2 for U+00A0, 3 for
    // U+3000.
    const auto space = std::ranges::find_if(kWideSpaces, [&](std::string_view wide) { return text.starts_with(wide); });
    return space == kWideSpaces.end() ? 0 : space->size();
}

}  // namespace

CsvParser::CsvParser(std::string_view text, char delimiter, char qualifier)
    : rest(text), delimiter(delimiter), qualifier(qualifier) {}

CsvParser CsvParser::Parse(std::string_view text, char delimiter, char qualifier) {
    return {text, delimiter, qualifier};
}

CsvParser::Table CsvParser::ParseHeadAndTail(std::string_view text, char delimiter, char qualifier) {
    return HeadAndTail(Parse(text, delimiter, qualifier));
}

CsvParser::Table CsvParser::HeadAndTail(CsvParser source) {
    // Counts what `Next` returns, so blank lines do not use up a turn. Past the end `Next` keeps
    // returning none, and a short text needs no check.
    for (int skipped = 0; skipped < kFreeRecords; ++skipped) {
        source.Next();
    }
    // Read before `source` is copied into the result, so that the tail starts behind the head.
    std::optional<CsvRecord> head = source.Next();
    return {std::move(head), source};
}

std::optional<CsvRecord> CsvParser::Next() {
    while (!rest.empty()) {
        CsvRecord record;
        record.reserve(width);
        // A delimiter promises another cell, even at the end of the text: `a,` gives "a" and "".
        do {
            record.push_back(ReadCell());
        } while (Take({&delimiter, 1}));
        TakeLineBreak();
        width = record.size();

        // A line with only an empty pair of quotes counts as blank too, while `,` is a record of
        // two empty cells.
        const bool isBlank = record.size() == 1 && record.front().empty();
        if (!isBlank) {
            return record;
        }
    }
    return std::nullopt;
}

bool CsvParser::Take(std::string_view expected) {
    if (!rest.starts_with(expected)) {
        return false;
    }
    rest.remove_prefix(expected.size());
    return true;
}

bool CsvParser::TakeLineBreak() {
    return Take("\n") || Take("\r\n");
}

void CsvParser::SkipSpace() {
    // The delimiter is tested first because it may itself be white space, such as a tab. A lone
    // `\r` is skipped, but one before `\n` ends the record.
    while (!rest.empty() && rest.front() != delimiter && !StartsWithLineBreak(rest)) {
        const std::size_t length = LeadingSpaceLength(rest);
        if (length == 0) {
            return;
        }
        rest.remove_prefix(length);
    }
}

void CsvParser::ReadQuoted(std::string& cell) {
    const std::string_view quote(&qualifier, 1);
    for (;;) {
        const std::string_view run = rest.substr(0, rest.find(qualifier));
        cell += run;
        rest.remove_prefix(run.size());

        // The first quote closes the run and a second one makes it a literal quote: `a""b"` gives
        // `a"b`. Without a closing quote the run reaches the end of the text.
        const bool isDoubled = Take(quote) && Take(quote);
        if (!isDoubled) {
            return;
        }
        cell += qualifier;
    }
}

std::string CsvParser::ReadCell() {
    std::string cell;
    // A quote opens only while the cell is empty, which it still is after an empty pair of quotes.
    while (cell.empty()) {
        SkipSpace();
        if (!Take({&qualifier, 1})) {
            break;
        }
        ReadQuoted(cell);
    }

    // Plain text after a closing quote joins the cell, and quotes in it are ordinary letters:
    // `"a"b"c"` gives `ab"c"`. White space at the end stays.
    std::size_t length = 0;
    while (length < rest.size() && rest[length] != delimiter && !StartsWithLineBreak(rest.substr(length))) {
        ++length;
    }
    cell += rest.substr(0, length);
    rest.remove_prefix(length);
    return cell;
}

}  // namespace asteron
