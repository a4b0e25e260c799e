/*
 * Reads rich text from the front, one tag at a time. `Take` finds a tag and `Apply` records it in
 * the stacks and depths, from which `Style` gives the look at that point. What `Apply` refuses
 * stays in the text for the caller to treat as letters, as `StripTags` does.
 */
#include "base/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace asteron {
namespace {

constexpr float kLargestSize = 500;

/// "30", "+4" or "80%"; the last two count from the size of the whole text.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    float number = 0;
    const char* end = value.data() + value.size();
    // `from_chars` refuses a leading plus but reads a minus, so only the plus is skipped. With a
    // base of 30, "+4" gives 34, "-4" gives 26 and "80%" gives 24.
    const auto [stop, error] = std::from_chars(value.data() + value.starts_with('+'), end, number);
    const std::string_view unit(stop, end);
    if (error != std::errc() || !std::isfinite(number) || (!unit.empty() && unit != "%")) {
        return std::nullopt;
    }
    const float size = unit == "%" ? baseSize * number / 100 : isRelative ? baseSize + number : number;
    return std::clamp(size, 1.0f, kLargestSize);
}

std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

template <class Value>
bool Push(std::vector<Value>& stack, std::optional<Value> value) {
    if (value) {
        stack.push_back(*value);
    }
    return value.has_value();
}

void Pop(auto& stack) {
    if (!stack.empty()) {
        stack.pop_back();
    }
}

}  // namespace

bool RichTextTags::Take(std::string_view& text) {
    // Another '<' before the '>' makes the first one plain text: in "<<b>" only the second starts
    // a tag.
    const size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
    if (end == std::string_view::npos || text[end] != '>' || !Apply(text.substr(1, end - 1))) {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

LetterStyle RichTextTags::Style() const {
    return {sizes.empty() ? base.size : sizes.back(), base.isBold || boldDepth > 0, base.isItalic || italicDepth > 0,
            colors.empty() ? base.color : colors.back()};
}

bool RichTextTags::Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
        // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
        boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
    } else if (tag == "i" || tag == "/i") {
        italicDepth = std::max(0, italicDepth + (tag == "i" ? 1 : -1));
    } else if (tag == "/color") {
        Pop(colors);
    } else if (tag == "/size") {
        Pop(sizes);
    } else if (tag.starts_with("color=")) {
        return Push(colors, Color::Parse(ValueOf(tag)));
    } else {
        // Sizes count from the base, not from the enclosing tag, so nested "80%" tags do not
        // multiply.
        return tag.starts_with("size=") && Push(sizes, ParseSize(ValueOf(tag), base.size));
    }
    return true;
}

std::string StripTags(std::string_view richText) {
    std::string plain;
    RichTextTags tags({});
    while (!richText.empty()) {
        if (!tags.Take(richText)) {
            plain += richText.front();
            richText.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace asteron
