#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace asteron::play {

/// Why a step could not be done. It ends the play.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool isQuoted = false;

    /// What stands right before the opening quote, as in Row[2]/"구매".
    std::string prefix;

    /// As the script spells it.
    std::string ToString() const { return isQuoted ? prefix + '"' + text + '"' : text; }
};

/// One line of a script: a step's name and its arguments. Asking for an argument that is missing or of the wrong kind
/// throws a `Failure`.
struct Line {
    /// Splits at blanks. Double quotes keep a text together, with \" \\ and \n inside; # starts a comment.
    static Line Parse(std::string_view source);

    const Word& At(size_t index) const;
    float Number(size_t index) const;
    float NumberOr(size_t index, float fallback) const { return index < arguments.size() ? Number(index) : fallback; }

    /// Empty for a blank line or a comment.
    std::string step;
    std::vector<Word> arguments;
};

}  // namespace asteron::play
