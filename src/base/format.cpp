#include "base/format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace asteron {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;
/// A bare real number below 0.0001 is written with an exponent.
constexpr int kSmallestPlainExponent = -4;

/// A number as decimal digits, so that rounding is exact: 0.`digits` times ten to the power of `point`.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    int point = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

struct Picture {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

Decimal ToDecimal(const BigInteger& number) {
    const std::string digits = BigInteger::Abs(number).ToString();
    return {number.Sign() < 0, digits, static_cast<int>(digits.size())};
}

Decimal ToDecimal(double number, int significantDigits) {
    const auto parts = Split(fmt::format("{:.{}e}", std::abs(number), significantDigits - 1), 'e');
    return {number < 0, Replace(parts[0], ".", ""), ParseInt(parts[1]) + 1};
}

void RoundHalfAwayFromZero(Decimal& number, int decimals) {
    const int kept = number.point + decimals;
    if (kept >= std::ssize(number.digits)) {
        return;
    }
    const bool roundsUp = number.DigitAt(kept) >= '5';
    number.digits.resize(std::max(kept, 0));
    if (!roundsUp) {
        return;
    }
    while (number.digits.ends_with('9')) {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.digits = "1";
        ++number.point;
    } else {
        ++number.digits.back();
    }
}

std::string Write(Decimal number, const Picture& picture) {
    RoundHalfAwayFromZero(number, picture.maxDecimals);
    if (number.IsZero()) {
        number = {};
    }
    std::string text = number.isNegative ? "-" : "";
    for (int place = std::max(number.point, picture.wholeDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (picture.isGrouped && place > 1 && place % kGroupSize == 1) {
            text += ',';
        }
    }
    std::string decimals;
    for (int place = 0; place < picture.maxDecimals; ++place) {
        decimals += number.DigitAt(number.point + place);
    }
    while (std::ssize(decimals) > picture.minDecimals && decimals.ends_with('0')) {
        decimals.pop_back();
    }
    return decimals.empty() ? text : text + "." + decimals;
}

std::string WritePicture(Decimal number, std::string_view format) {
    const size_t first = format.find_first_of("0#");
    if (first == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number format", format));
    }
    const size_t end = format.find_last_of("0#") + 1;
    const std::string_view body = format.substr(first, end - first);
    const size_t dot = body.find('.');
    const std::string_view whole = body.substr(0, dot);
    const std::string_view decimals = dot == std::string_view::npos ? "" : body.substr(dot + 1);
    if (Contains(format, "%")) {
        number.point += 2;
    }
    const Picture picture{.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                          .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                          .maxDecimals = static_cast<int>(decimals.size()),
                          .isGrouped = Contains(whole, ",")};
    return fmt::format("{}{}{}", format.substr(0, first), Write(std::move(number), picture), format.substr(end));
}

std::string WriteNumber(Decimal number, std::string_view format) {
    const std::optional<int> count = TryParseInt(format.substr(1));
    const int decimals = count.value_or(kDefaultDecimals);
    const std::string letter = count || format.size() == 1 ? ToUpper(format.substr(0, 1)) : "";
    if (letter == "N" || letter == "F") {
        return Write(std::move(number), {1, decimals, decimals, letter == "N"});
    }
    if (letter == "D") {
        return Write(std::move(number), {.wholeDigits = std::max(count.value_or(1), 1)});
    }
    if (letter == "P") {
        number.point += 2;
        return Write(std::move(number), {1, decimals, decimals, true}) + "%";
    }
    return WritePicture(std::move(number), format);
}

std::string WriteReal(double value, int significantDigits, std::string_view format) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    Decimal number = ToDecimal(value, significantDigits);
    if (!format.empty()) {
        return WriteNumber(std::move(number), format);
    }
    const Picture allDigits{.maxDecimals = significantDigits - kSmallestPlainExponent};
    const int exponent = number.point - 1;
    if (exponent >= kSmallestPlainExponent && exponent < significantDigits) {
        return Write(std::move(number), allDigits);
    }
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(std::move(number), allDigits), exponent);
}

struct Writer {
    std::string_view format;

    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const BigInteger& number) const {
        return format.empty() ? number.ToString() : WriteNumber(ToDecimal(number), format);
    }
    std::string operator()(float number) const { return WriteReal(number, kFloatDigits, format); }
    std::string operator()(double number) const { return WriteReal(number, kDoubleDigits, format); }
    std::string operator()(DateTime moment) const {
        return moment.ToString(format.empty() ? DateTime::kWireFormat : format);
    }
    std::string operator()(TimeSpan span) const {
        if (format.empty()) {
            return span.ToString();
        }
        const TimeSpan length = std::max(span, -span);
        const std::string withDays =
            Replace(Replace(format, "dd", fmt::format("{:02}", length.Days())), "d", std::to_string(length.Days()));
        return (DateTime() + length).ToString(Replace(withDays, "h", "H"));
    }
};

/// `item` is what stands between the braces: index[,width][:format].
std::string WriteItem(std::string_view item, std::span<const FormatArg> args) {
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const size_t comma = head.find(',');
    const int index = ParseInt(head.substr(0, comma));
    if (index < 0 || index >= std::ssize(args)) {
        throw std::out_of_range(fmt::format("the format item {{{}}} has no argument", item));
    }
    std::string text = ToString(args[index], colon == std::string_view::npos ? "" : item.substr(colon + 1));
    if (comma == std::string_view::npos) {
        return text;
    }
    const int width = ParseInt(head.substr(comma + 1));
    const std::string padding(std::max(std::abs(width) - Utf16Length(text), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string ToString(const FormatArg& value, std::string_view format) {
    return std::visit(Writer{format}, value.value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += format[++i];
        } else if (rest.starts_with('{')) {
            const size_t end = rest.find('}');
            if (end == std::string_view::npos) {
                throw std::invalid_argument(fmt::format("\"{}\" has an unclosed format item", format));
            }
            text += WriteItem(rest.substr(1, end - 1), args);
            i += end;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace asteron
