/*
 * Splits, trims, parses, measures and encodes UTF-8 text without regard to the locale. Searching
 * and case changes work on bytes, which is sound because ASCII bytes never occur inside a longer
 * UTF-8 sequence. The number parsers share `TryParseNumber`, and the throwing ones add only the
 * error. Whatever counts or cuts characters goes through `ToCodePoints` first, so invalid bytes
 * are already replaced by then.
 */
#include "base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <utf8.h>

namespace asteron {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr int kHexadecimal = 16;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trimmed(text);
    // `from_chars` takes no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is refused. `from_chars` also reads "inf" and
    // "nan", which the last check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

template <class Number>
Number ParseNumber(std::string_view text) {
    if (const auto value = TryParseNumber<Number>(text)) {
        return *value;
    }
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a {}number in range", text, std::is_integral_v<Number> ? "whole " : ""));
}

// UTF-16 writes code points above U+FFFF as a pair of units.
int Utf16Units(char32_t codePoint) {
    return codePoint > kLastSingleUnit ? 2 : 1;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator is found nowhere, so the whole text becomes one piece; searching for
        // it would match at 0 and never advance.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || options == SplitOptions::KeepEmpty) {
            pieces.emplace_back(piece);
        }
        // The rest after the last separator is a piece too: "a,,b," gives "a", "", "b", "" with
        // `KeepEmpty`, and "a", "b" with `RemoveEmpty`.
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at 0 for ever.
    if (from.empty()) {
        return std::string(text);
    }
    std::string replaced;
    // The search resumes behind each match and never looks at what was put in: replacing "aa" by
    // "a" in "aaaa" gives "aa".
    for (size_t found = text.find(from); found != text.npos; found = text.find(from)) {
        replaced.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return replaced.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

int64_t ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::u32string ToCodePoints(std::string_view text) {
    // The padding turns a sequence that the end cuts short into an ordinary invalid one.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    std::u32string codePoints;
    // The unchecked conversion relies on the line above having left only valid UTF-8.
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    // Drops the padding space, which is there even for an empty text.
    codePoints.pop_back();
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    // This conversion checks its input and throws for a surrogate or a value above U+10FFFF.
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char32_t codePoint : ToCodePoints(text)) {
        units += Utf16Units(codePoint);
    }
    return units;
}

std::string LimitUtf16(std::string_view text, int maxUnits) {
    std::u32string kept;
    for (const char32_t codePoint : ToCodePoints(text)) {
        // The units are taken off before the character is kept, so a pair that only half fits is
        // left out: for "a", an emoji and "b", a limit of 2 keeps "a" and a limit of 3 keeps "a"
        // and the emoji.
        maxUnits -= Utf16Units(codePoint);
        if (maxUnits < 0) {
            break;
        }
        kept += codePoint;
    }
    return FromCodePoints(kept);
}

std::string EscapeRichText(std::string_view text) {
    return Replace(text, "<", FromCodePoints({&kLiteralLessThan, 1}));
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Lower and upper case differ for ASCII letters only, so bytes of longer characters are
        // encoded one by one: "é" becomes "%C3%A9".
        const bool isSafe = Lower(c) != Upper(c) || (c >= '0' && c <= '9') || Contains("-_.~", {&c, 1});
        if (isSafe) {
            encoded += c;
        } else {
            // Without the cast, a byte above 0x7F could be formatted as a negative number.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal; otherwise the '%' stays as it is, as in
        // "5%" or "%4G".
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, kHexadecimal).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            // The loop's own step passes the '%' and this passes the digits, so a '+' decoded from
            // "%2B" is not turned into a space.
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace asteron
