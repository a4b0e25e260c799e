/*
 * Splits a line of a script into a step's name and its arguments. Parse skips blanks, takes the
 * first word bare and leaves the others to TakeWord, which tells bare words from quoted ones. The
 * Take functions remove what they read from the front of the view, so each call starts where the
 * last one stopped.
 */
#include "tools/play/script.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/strings.h"

namespace asteron::play {
namespace {

constexpr std::string_view kBlanks = " \t\r";

Word TakeQuoted(std::string_view& rest) {
    Word word{.isQuoted = true};
    for (size_t index = 1; index < rest.size(); ++index) {
        if (rest[index] == '"') {
            rest.remove_prefix(index + 1);
            return word;
        }
        if (rest[index] == '\\' && index + 1 < rest.size()) {
            ++index;
            // Apart from n, a character after a backslash stands for itself, so \" does not end
            // the text.
            word.text += rest[index] == 'n' ? '\n' : rest[index];
        } else {
            word.text += rest[index];
        }
    }
    throw Failure("a quote is not closed");
}

Word TakeBare(std::string_view& rest) {
    const size_t length = std::min(rest.find_first_of(kBlanks), rest.size());
    Word word{std::string(rest.substr(0, length))};
    rest.remove_prefix(length);
    return word;
}

Word TakeWord(std::string_view& rest) {
    const size_t quote = rest.find('"');
    // A quote counts when it comes before the first blank: Row/"Buy now" is one word with the
    // prefix Row/. With neither quote nor blank both positions are npos, and the word is bare.
    if (quote >= rest.find_first_of(kBlanks)) {
        return TakeBare(rest);
    }
    const std::string prefix(rest.substr(0, quote));
    rest.remove_prefix(quote);
    Word word = TakeQuoted(rest);
    word.prefix = prefix;
    return word;
}

}  // namespace

Line Line::Parse(std::string_view source) {
    Line line;
    while (true) {
        source.remove_prefix(std::min(source.find_first_not_of(kBlanks), source.size()));
        // A # inside a word is kept, so a#b is one word.
        if (source.empty() || source.front() == '#') {
            return line;
        }
        if (line.step.empty()) {
            line.step = TakeBare(source).text;
        } else {
            line.arguments.push_back(TakeWord(source));
        }
    }
}

const Word& Line::At(size_t index) const {
    if (index >= arguments.size()) {
        throw Failure(fmt::format("argument {} is missing", index + 1));
    }
    return arguments[index];
}

float Line::Number(size_t index) const {
    const std::optional<float> number = TryParseFloat(At(index).text);
    if (!number || !std::isfinite(*number)) {
        throw Failure(fmt::format("{} is not a number", At(index).ToString()));
    }
    return *number;
}

}  // namespace asteron::play
