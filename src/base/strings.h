#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All texts are UTF-8. Case is changed and ignored for ASCII letters only.
namespace asteron {

/// The private-use character that the text renderer draws as '<' without starting a tag.
inline constexpr char32_t kLiteralLessThan = U'\uE000';

enum class SplitOptions { KeepEmpty, RemoveEmpty };

/// With `KeepEmpty`, an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);

/// Joins a range of texts or integers.
template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& piece : pieces) {
        joined += gap;
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(piece)>>) {
            joined += std::to_string(piece);
        } else {
            joined += piece;
        }
        gap = separator;
    }
    return joined;
}

/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// A sign and surrounding white space are allowed; a value that does not fit is refused.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// These throw where their `Try` twins give none.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);

/// Bytes that are not UTF-8 read as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

/// The length that text limits count: an emoji is two units, a Hangul syllable one.
int Utf16Length(std::string_view text);
/// The longest start of `text` within `maxUnits` that cuts no character.
std::string LimitUtf16(std::string_view text, int maxUnits);

/// Makes text from another player show literally inside rich text.
std::string EscapeRichText(std::string_view text);

/// Percent-encodes everything but the characters that are safe in any part of an address or a form.
std::string UrlEncode(std::string_view text);
/// Undoes percent-encoding; '+' is a space, as in a form.
std::string UrlDecode(std::string_view text);

}  // namespace asteron
