/*
 * Cuts UTF-8 text into letters with a style, an advance and a byte offset. `ReadLetters` consumes
 * the text from the front: it tries a tag first, then takes one code and, if that starts an emoji,
 * everything joined to it. The helpers shorten the view that they are given, so the bytes left
 * over tell where each letter starts and ends.
 */
#include "engine/graphics/text/letters.h"

#include <iterator>
#include <utility>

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

// Regional indicators: two in a row make one flag.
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

// The text must not be empty. A damaged sequence costs one byte, so the loops that call this move
// on and come to an end.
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

// Works on its own copy of the view, so the caller's text stays put. The 0 at the end of the text
// matches none of the tests made on it.
char32_t PeekCode(std::string_view text) {
    return text.empty() ? 0 : TakeCode(text);
}

void SkipRestOfEmoji(char32_t first, std::string_view& text) {
    // Takes one partner at most, so four halves in a row become two flags.
    if (IsFlagHalf(first) && IsFlagHalf(PeekCode(text))) {
        TakeCode(text);
    }
    while (ModifiesEmoji(PeekCode(text)) || PeekCode(text) == kJoiner) {
        // A joiner is swallowed in any case, but what follows it only if it is an emoji. A heart,
        // selector, joiner and flame thus become one letter.
        if (TakeCode(text) == kJoiner && !text.empty() && Font::HasEmoji(PeekCode(text))) {
            TakeCode(text);
        }
    }
}

char32_t Normalized(char32_t code) {
    return code == kLiteralLessThan ? U'<' : code == U'\t' || code == kNoBreakSpace ? U' ' : code;
}

bool StartsEmoji(char32_t code, std::string_view rest) {
    // A character that the typeface has, such as a digit, stays a letter unless the emoji selector
    // follows it.
    return code > U' ' && (PeekCode(rest) == kEmojiSelector || !Font::HasLetter(code)) && Font::HasEmoji(code);
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, const LetterStyle& style, bool isRichText) {
    std::vector<Letter> letters;
    RichTextTags tags(style);
    for (std::string_view rest = text; !rest.empty();) {
        if (isRichText && tags.Take(rest)) {
            continue;
        }
        // The offset must be read before the code is taken: with 7 of 10 bytes left, the letter
        // starts at 3.
        Letter letter{.style = tags.Style(), .offset = text.size() - rest.size()};
        letter.code = Normalized(TakeCode(rest));
        // Skipped codes leave a gap in the offsets, so neighbouring letters need not touch in the
        // text.
        if (IsInvisible(letter.code)) {
            continue;
        }
        if (StartsEmoji(letter.code, rest)) {
            SkipRestOfEmoji(letter.code, rest);
            letter.emoji = text.substr(letter.offset, text.size() - rest.size() - letter.offset);
            // At size 32 the pen moves 38.4 units.
            letter.advance = kEmojiAdvance * letter.style.size;
        } else if (letter.code != U'\n') {
            // A line feed never gets here and keeps an advance of 0.
            const float extra = letter.style.isBold ? kBoldExtraAdvance : 0;
            letter.advance = (Font::Advance(letter.code) + extra) * letter.style.size;
        }
        letters.push_back(std::move(letter));
    }
    return letters;
}

std::string WithoutTags(std::string_view richText) {
    const std::string stripped = StripTags(richText);
    std::string plain;
    for (std::string_view rest = stripped; !rest.empty();) {
        // Codes are normalized as in `ReadLetters`, but invisible ones are kept.
        utf8::append(Normalized(TakeCode(rest)), std::back_inserter(plain));
    }
    return plain;
}

}  // namespace asteron
