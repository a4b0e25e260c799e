#include "engine/graphics/text/letters.h"

#include <algorithm>
#include <charconv>

#include <utf8cpp/utf8.h>

#include "base/strings.h"
#include "engine/graphics/text/font.h"

namespace asteron {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr char32_t kJoiner = U'\u200D';
constexpr char32_t kEmojiSelector = U'\uFE0F';
/// In font sizes.
constexpr float kEmojiAdvance = 1.2f;
constexpr float kBoldExtraAdvance = 0.03f;
constexpr float kLargestSize = 500;

bool IsFlagHalf(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

/// Selectors, keycaps, skin tones and the tags of regional flags.
bool ModifiesEmoji(char32_t code) {
    return code == kEmojiSelector || code == 0x20E3 || (code >= 0x1F3FB && code <= 0x1F3FF) ||
           (code >= 0xE0020 && code <= 0xE007F);
}

bool IsInvisible(char32_t code) {
    return (code < U' ' && code != U'\n' && code != U'\t') || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

char32_t TakeCode(std::string_view& text) {
    auto next = text.begin();
    try {
        const char32_t code = utf8::next(next, text.end());
        text.remove_prefix(next - text.begin());
        return code;
    } catch (const utf8::exception&) {
        text.remove_prefix(1);
        return kReplacement;
    }
}

char32_t PeekCode(std::string_view text) {
    return text.empty() ? 0 : TakeCode(text);
}

void SkipRestOfEmoji(char32_t first, std::string_view& text) {
    if (IsFlagHalf(first) && IsFlagHalf(PeekCode(text))) {
        TakeCode(text);
    }
    while (ModifiesEmoji(PeekCode(text)) || PeekCode(text) == kJoiner) {
        if (TakeCode(text) == kJoiner && !text.empty() && Font::HasEmoji(PeekCode(text))) {
            TakeCode(text);
        }
    }
}

/// "30", "+4" or "80%"; the last two count from the size of the whole text.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    float number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data() + value.starts_with('+'), end, number);
    const std::string_view unit(stop, end);
    if (error != std::errc() || !std::isfinite(number) || (!unit.empty() && unit != "%")) {
        return std::nullopt;
    }
    const float size = unit == "%" ? baseSize * number / 100 : isRelative ? baseSize + number : number;
    return std::clamp(size, 1.0f, kLargestSize);
}

/// The tags that are open at a point of a rich text.
class OpenTags {
public:
    explicit OpenTags(const LetterStyle& base) : base(base) {}

    /// Takes a known tag from the front of `text`.
    bool Take(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
        if (end == std::string_view::npos || text[end] != '>' || !Apply(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    LetterStyle Style() const {
        return {sizes.empty() ? base.size : sizes.back(), base.isBold || boldDepth > 0,
                base.isItalic || italicDepth > 0, colors.empty() ? base.color : colors.back()};
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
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
            return tag.starts_with("size=") && Push(sizes, ParseSize(ValueOf(tag), base.size));
        }
        return true;
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class Value>
    static bool Push(std::vector<Value>& stack, std::optional<Value> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    static void Pop(auto& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    LetterStyle base;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int boldDepth = 0;
    int italicDepth = 0;
};

char32_t Normalized(char32_t code) {
    return code == kLiteralLessThan ? U'<' : code == U'\t' || code == kNoBreakSpace ? U' ' : code;
}

bool StartsEmoji(char32_t code, std::string_view rest) {
    return code > U' ' && (PeekCode(rest) == kEmojiSelector || !Font::HasLetter(code)) && Font::HasEmoji(code);
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, const LetterStyle& style, bool isRichText) {
    std::vector<Letter> letters;
    OpenTags tags(style);
    for (std::string_view rest = text; !rest.empty();) {
        if (isRichText && tags.Take(rest)) {
            continue;
        }
        Letter letter{.style = tags.Style(), .offset = text.size() - rest.size()};
        letter.code = Normalized(TakeCode(rest));
        if (IsInvisible(letter.code)) {
            continue;
        }
        if (StartsEmoji(letter.code, rest)) {
            SkipRestOfEmoji(letter.code, rest);
            letter.emoji = text.substr(letter.offset, text.size() - rest.size() - letter.offset);
            letter.advance = kEmojiAdvance * letter.style.size;
        } else if (letter.code != U'\n') {
            const float extra = letter.style.isBold ? kBoldExtraAdvance : 0;
            letter.advance = (Font::Advance(letter.code) + extra) * letter.style.size;
        }
        letters.push_back(std::move(letter));
    }
    return letters;
}

std::string WithoutTags(std::string_view richText) {
    std::string plain;
    OpenTags tags({});
    while (!richText.empty()) {
        if (!tags.Take(richText)) {
            utf8::append(Normalized(TakeCode(richText)), std::back_inserter(plain));
        }
    }
    return plain;
}

}  // namespace asteron
