#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "base/enum_names.h"

namespace asteron {

/// One value that a format can show. Booleans read "True" and "False", named enums their name.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T number) : value(BigInteger(number)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T choice) {
        if constexpr (NamedEnum<T>) {
            value = EnumName(choice);
        } else {
            value = BigInteger(static_cast<int64_t>(choice));
        }
    }
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(char letter) : value(std::string(1, letter)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(BigInteger number) : value(std::move(number)) {}
    FormatArg(DateTime moment) : value(moment) {}
    FormatArg(TimeSpan span) : value(span) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}

    std::variant<std::string, BigInteger, float, double, DateTime, TimeSpan> value;
};

/// Numbers take N (grouped), F (fixed), D (zero-padded) and P (percent), each with a digit count, or a picture such as
/// "0.#", "00" or "#,##0". A float is first reduced to 7 significant digits, then rounded half away from zero. Dates
/// take the formats of `DateTime::ToString`, and so do time spans ("mm\\:ss"). Texts ignore the format.
std::string ToString(const FormatArg& value, std::string_view format = {});

/// `Format` with arguments that are gathered at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills "{0}", "{1:N0}" and "{2,5}" (padded to a width); "{{" and "}}" are braces. Spare arguments are ignored, a
/// missing one throws.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return FormatList(format, {list.begin(), list.size()});
}

}  // namespace asteron
