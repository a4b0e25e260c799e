#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/color.h"
#include "base/enum_names.h"
#include "base/geometry.h"

// How an attribute's text becomes a property's value. Each overload throws when the text does not fit. Another type
// joins in by declaring a `ParseLayoutValue` of its own beside itself.
namespace asteron {

class Prefab;

/// Distances from the four edges, written "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

std::vector<std::string> SplitWords(std::string_view text);

void ParseLayoutValue(std::string_view text, bool& value);
void ParseLayoutValue(std::string_view text, int& value);
void ParseLayoutValue(std::string_view text, float& value);
void ParseLayoutValue(std::string_view text, std::string& value);

/// "x y", or one number for both.
void ParseLayoutValue(std::string_view text, Vector2& value);
void ParseLayoutValue(std::string_view text, Vector3& value);
void ParseLayoutValue(std::string_view text, Insets& value);

/// A theme colour or "#RRGGBB", with an optional opacity after a slash: "gold/0.5".
void ParseLayoutValue(std::string_view text, Color& value);
void ParseLayoutValue(std::string_view text, Prefab& value);

template <class Enum>
    requires std::is_enum_v<Enum>
void ParseLayoutValue(std::string_view text, Enum& value) {
    value = ParseEnum<Enum>(text);
}

template <class T>
void ParseLayoutValue(std::string_view text, std::optional<T>& value) {
    ParseLayoutValue(text, value.emplace());
}

/// Values separated by blanks.
template <class T>
void ParseLayoutValue(std::string_view text, std::vector<T>& values) {
    for (const std::string& word : SplitWords(text)) {
        ParseLayoutValue(word, values.emplace_back());
    }
}

template <class T>
T LayoutValue(std::string_view text) {
    T value{};
    ParseLayoutValue(text, value);
    return value;
}

}  // namespace asteron
