/*
 * Small conversions and tests for texts, colours, vectors and floats, and a percent roll. The
 * parsers split at commas and take the parts by position, so a missing part throws from at() and
 * further parts go unread.
 */
#include "core/rules/small_helpers.h"

#include <limits>

#include "base/big_integer.h"
#include "base/strings.h"

namespace asteron {
namespace {

constexpr float kRelativeTolerance = 0.000001f;
// Near zero the relative tolerance shrinks to nothing; this floor lets 0 equal 0 under the strict
// comparison.
constexpr float kAbsoluteTolerance = 8 * std::numeric_limits<float>::denorm_min();

std::vector<std::string> Components(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')')) {
        text = text.substr(1, text.size() - 2);
    }
    return Split(text, ',');
}

int ParseByte(std::string_view text) {
    const int value = ParseInt(text);
    if (!std::in_range<uint8_t>(value)) {
        throw std::out_of_range(std::string(text) + " is not a byte");
    }
    return value;
}

}  // namespace

bool CommonUtil::Equals(std::string_view left, std::string_view right) {
    return EqualsIgnoreCase(left, right);
}

bool CommonUtil::Contains(std::string_view left, std::string_view right) {
    return asteron::Contains(ToLower(left), ToLower(right));
}

Color CommonUtil::ParseStringToColor32(std::string_view text) {
    const std::vector<std::string> parts = Components(text);
    return Color::Bytes(ParseByte(parts.at(0)), ParseByte(parts.at(1)), ParseByte(parts.at(2)));
}

Vector2 CommonUtil::ParseStringToVector2(std::string_view text) {
    const std::vector<std::string> parts = Components(text);
    return {ParseFloat(parts.at(0)), ParseFloat(parts.at(1))};
}

int ExtensionContainer::ToInt(float value) {
    // 2.5 becomes 2 and 3.5 becomes 4. Casting a float beyond the int range directly would be
    // undefined, hence the way through BigInteger.
    return BigInteger(std::nearbyint(value)).ToInt();
}

bool ExtensionContainer::IsEquals(float a, float b) {
    return std::abs(b - a) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kAbsoluteTolerance);
}

bool ExtensionContainer::CheckRandom100(float percent) {
    // The test against 0 comes first, because a draw of exactly 0 would pass a chance of 0.
    return percent > 0 && Random::Range(0.0f, 100.0f) <= percent;
}

}  // namespace asteron
