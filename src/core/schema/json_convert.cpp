/*
 * Converts single JSON values to and from the scalar, vector and date-time types that record
 * fields are made of. Each reader turns the value into an optional, and one shared helper either
 * unwraps it or throws with the offending JSON quoted. A target is therefore assigned only after
 * its conversion has succeeded, and a misfit leaves it as it was. The templates for lists,
 * enumerations and records build on these overloads.
 */
#include "core/schema/json_convert.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/format.h"
#include "base/strings.h"

namespace asteron {
namespace {

constexpr std::string_view kVectorSeparators = ", ()";
constexpr int kMaxQuotedUnits = 60;

// The quoted JSON is cut to `kMaxQuotedUnits`, so a large array or object cannot flood the
// message.
[[noreturn]] void ThrowMisfit(const Json& json, std::string_view expected) {
    throw std::invalid_argument(fmt::format("{} is not {}", LimitUtf16(json.Dump(), kMaxQuotedUnits), expected));
}

template <class T>
T Fitting(std::optional<T> value, const Json& json, std::string_view expected) {
    if (!value) {
        ThrowMisfit(json, expected);
    }
    return std::move(*value);
}

/// The number as a `Number`; none where it would not be finite, as for a text.
template <class Number>
std::optional<Number> FiniteNumber(double number) {
    // The range is tested before the cast, because casting a double that a float cannot hold is
    // undefined. As a float, 1e39 gives none; as a double it passes.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<Number>::max()) {
        return std::nullopt;
    }
    return static_cast<Number>(number);
}

/// A number with a fraction is rounded; a text must already be whole.
std::string WholeNumberText(const Json& json) {
    // The number 2.6 is rounded here, but the text "2.6" stays as it is and then fails to parse as
    // an integer. Null, arrays and objects throw in `ScalarText`.
    return json.IsNumber() ? json.AsBigInteger().ToString() : json_convert::ScalarText(json);
}

/// Missing components are zero and further ones are ignored.
std::array<float, 3> VectorComponents(const Json& json) {
    if (!json.IsString()) {
        ThrowMisfit(json, "a vector");
    }
    std::string text = json.AsString();
    // Brackets and commas become blanks, so "(1.5, 2)" splits into "1.5" and "2" and gives 1.5, 2,
    // 0.
    std::ranges::replace_if(
        text, [](char letter) { return kVectorSeparators.find(letter) != std::string_view::npos; }, ' ');

    std::array<float, 3> components{};
    std::size_t count = 0;
    for (const std::string& piece : Split(text, ' ', SplitOptions::RemoveEmpty)) {
        // Parsing comes before the count check, so a fourth piece is dropped but must still be a
        // number.
        const float component = Fitting(TryParseFloat(piece), json, "a vector");
        if (count < components.size()) {
            components[count++] = component;
        }
    }
    return components;
}

}  // namespace

std::span<const Json> json_convert::Elements(const Json& json) {
    if (!json.IsArray() && !json.IsNull()) {
        ThrowMisfit(json, "an array");
    }
    return json.Items();
}

std::string json_convert::ScalarText(const Json& json) {
    if (json.IsNull() || json.IsArray() || json.IsObject()) {
        ThrowMisfit(json, "a text or a number");
    }
    return json.AsString();
}

void ReadJson(const Json& json, std::string& value) {
    value = json.IsNull() ? std::string() : json_convert::ScalarText(json);
}

void ReadJson(const Json& json, int& value) {
    // The parse also checks the range: 3000000000 is whole but does not fit and throws, while the
    // 64-bit overload takes it.
    value = Fitting(TryParseInt(WholeNumberText(json)), json, "a 32-bit integer");
}

void ReadJson(const Json& json, std::int64_t& value) {
    value = Fitting(TryParseInt64(WholeNumberText(json)), json, "a 64-bit integer");
}

void ReadJson(const Json& json, float& value) {
    value = Fitting(json.IsNumber() ? FiniteNumber<float>(json.AsDouble()) : TryParseFloat(json.AsString()), json,
                    "a number");
}

void ReadJson(const Json& json, double& value) {
    value = Fitting(json.IsNumber() ? FiniteNumber<double>(json.AsDouble()) : TryParseDouble(json.AsString()), json,
                    "a number");
}

void ReadJson(const Json& json, bool& value) {
    if (json.IsBool() || json.IsNumber()) {
        value = json.AsBool();
        return;
    }
    // Texts match with case and outer blanks ignored, so " TRUE " is true. The text "1" throws,
    // although the number 1 is accepted above.
    const std::string text = ToLower(Trim(json.AsString()));
    if (text != "true" && text != "false") {
        ThrowMisfit(json, "true or false");
    }
    value = text == "true";
}

void ReadJson(const Json& json, BigInteger& value) {
    // Unlike the fixed-size integers, a number with a fraction is not rounded here; its text has
    // to parse as an integer.
    value = json.IsInteger() ? json.AsBigInteger() : Fitting(BigInteger::TryParse(json.AsString()), json, "an integer");
}

void ReadJson(const Json& json, DateTime& value) {
    value = json.IsNull() ? DateTime() : Fitting(DateTime::TryParse(json.AsString()), json, "a date-time");
}

void ReadJson(const Json& json, Vector2& value) {
    const auto [x, y, z] = VectorComponents(json);
    value = {x, y};
}

void ReadJson(const Json& json, Vector3& value) {
    const auto [x, y, z] = VectorComponents(json);
    value = {x, y, z};
}

void ReadJson(const Json& json, Json& value) {
    value = json;
}

Json ToJson(const std::string& value) {
    return value;
}

// Without this overload a character pointer would convert to `bool` rather than to `std::string`,
// and a literal would be written as true.
Json ToJson(const char* value) {
    return value;
}

Json ToJson(int value) {
    return value;
}

Json ToJson(std::int64_t value) {
    return value;
}

Json ToJson(float value) {
    return value;
}

Json ToJson(double value) {
    return value;
}

Json ToJson(bool value) {
    return value;
}

Json ToJson(const BigInteger& value) {
    return value;
}

Json ToJson(const DateTime& value) {
    return value;
}

Json ToJson(const Json& value) {
    return value;
}

Json ToJson(Vector2 value) {
    // The form is one that `VectorComponents` reads back, but with one decimal only: 0.26 is
    // written as 0.3 and returns as 0.3.
    return Format("({0:F1}, {1:F1})", value.x, value.y);
}

Json ToJson(Vector3 value) {
    return Format("({0:F1}, {1:F1}, {2:F1})", value.x, value.y, value.z);
}

}  // namespace asteron
