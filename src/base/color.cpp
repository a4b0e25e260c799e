/*
 * Turns colour texts into colours and colours back into hex digits. A leading '#' leads to the hex
 * reader; other text must match a table name exactly, case included. Unreadable text gives no
 * value rather than an exception.
 */
#include "base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace asteron {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},     {"gray", 0x808080},   {"grey", 0x808080},   {"silver", 0xC0C0C0},
    {"red", 0xFF0000},   {"green", 0x3FD65A},     {"lime", 0x00FF00},   {"blue", 0x0000FF},   {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF},   {"orange", 0xFFA500}, {"purple", 0x800080}, {"brown", 0xA52A2A},
    {"aqua", 0x00FFFF},  {"lightblue", 0xADD8E6},
};

// An empty text, a stray character or an overflow gives none, as does a length other than 3, 6 or
// 8.
std::optional<Color> ParseHexDigits(std::string_view digits) {
    uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, 16);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    switch (digits.size()) {
        case 3:
            // Times 0x11 doubles a digit: "F80" becomes 0xFF, 0x88 and 0x00.
            return Color::Bytes((value >> 8) * 0x11, (value >> 4 & 0xF) * 0x11, (value & 0xF) * 0x11);
        case 6:
            return Color::Hex(value);
        case 8:
            return Color::Hex(value >> 8).WithAlpha((value & 0xFF) / 255.0f);
        default:
            return std::nullopt;
    }
}

// Colour arithmetic can leave the range 0 to 1; unclamped, a channel of 2 would print as the three
// digits 1FE.
long ToByte(float channel) {
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHexDigits(text.substr(1));
    }
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) {
            return Hex(rgb);
        }
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

}  // namespace asteron
