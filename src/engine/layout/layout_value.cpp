/*
 * Turns attribute text into typed values and throws `std::invalid_argument` with the offending
 * text when one of its own checks fails. The vector, inset and colour overloads build on the
 * simpler ones through `LayoutValue`, so bad numbers inside them are reported by the number
 * parser. Colours also depend on the theme that `LayoutFile` loads.
 */
#include "engine/layout/layout_value.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/layout/layout_file.h"
#include "engine/layout/prefab.h"

namespace asteron {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

// `from_chars` ignores the locale and takes neither leading blanks nor a plus sign. Comparing
// `end` refuses leftovers as in "12px"; a number out of range sets `error`.
template <class Number>
void ParseNumber(std::string_view text, Number& value, std::string_view expected) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        Reject(text, expected);
    }
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        const size_t end = text.find_first_of(kBlanks, start);
        // For the last word `end` is `npos`; `substr` then stops at the end of the text, and the
        // next search returns `npos`, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

void ParseLayoutValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") {
        Reject(text, "true or false");
    }
    value = text == "true";
}

void ParseLayoutValue(std::string_view text, int& value) {
    ParseNumber(text, value, "a whole number");
}

void ParseLayoutValue(std::string_view text, float& value) {
    ParseNumber(text, value, "a number");
}

void ParseLayoutValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseLayoutValue(std::string_view text, Vector2& value) {
    const auto numbers = LayoutValue<std::vector<float>>(text);
    if (numbers.empty() || numbers.size() > 2) {
        Reject(text, "one or two numbers");
    }
    // With a single number, front and back are the same element, so "5" gives 5 and 5.
    value = {numbers.front(), numbers.back()};
}

void ParseLayoutValue(std::string_view text, Vector3& value) {
    const auto numbers = LayoutValue<std::vector<float>>(text);
    if (numbers.size() != 2 && numbers.size() != 3) {
        Reject(text, "two or three numbers");
    }
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ParseLayoutValue(std::string_view text, Insets& value) {
    const auto numbers = LayoutValue<std::vector<float>>(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) {
        Reject(text, "one, two or four numbers");
    }
    // The remainder repeats short lists: "8 4" reads indexes 0, 1, 0, 1 and gives 8, 4, 8, 4.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseLayoutValue(std::string_view text, Color& value) {
    const size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    // The theme is asked first, so its names take precedence over what `Color::Parse` understands.
    std::optional<Color> color = LayoutFile::FindColor(name);
    if (!color) {
        color = Color::Parse(name);
    }
    if (!color) {
        Reject(text, "a colour");
    }
    value = slash == text.npos ? *color : color->WithAlpha(LayoutValue<float>(text.substr(slash + 1)));
}

void ParseLayoutValue(std::string_view text, Prefab& value) {
    value = Prefab::Load(text);
}

}  // namespace asteron
