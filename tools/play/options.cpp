/*
 * Turns the command line into Options, starting from the defaults and overwriting a field for each
 * option with its value. Parse walks the arguments and hands such pairs to Set, which converts the
 * value to the type of its field. Whatever does not fit throws, so the caller gets either options
 * with a script or the help flag.
 */
#include "tools/play/options.h"

#include <stdexcept>

#include "base/enum_names.h"
#include "base/strings.h"
#include "server/server_options.h"

namespace asteron::play {
namespace {

int ParsePositive(const std::string& text) {
    const int number = ParseInt(text);
    if (number <= 0) {
        throw std::invalid_argument(text + " is not above zero");
    }
    return number;
}

void Set(Options& options, const std::string& name, const std::string& value) {
    if (name == "--account") {
        options.account = ToLower(EnumName(ParseOption<server::AccountKind>(name, value)));
    } else if (name == "--data-dir") {
        options.dataDir = value;
    } else if (name == "--seed") {
        // A negative seed wraps around: -1 becomes 18446744073709551615.
        options.seed = static_cast<uint64_t>(ParseInt64(value));
    } else if (name == "--now") {
        options.now = DateTime::Parse(value);
    } else if (name == "--fps") {
        options.fps = ParsePositive(value);
    } else if (name == "--size") {
        options.size = ParseSize(value);
    } else {
        throw std::invalid_argument("cannot use " + name + " " + value);
    }
}

}  // namespace

Vector2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) {
        throw std::invalid_argument("a size is written like 1280x720");
    }
    return {static_cast<float>(ParsePositive(sides[0])), static_cast<float>(ParsePositive(sides[1]))};
}

Options Options::Parse(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--help") {
            options.isHelpAsked = true;
            // Returns before the check for a script, so --help can stand alone.
            return options;
        }
        if (argument.starts_with("--") && i + 1 < arguments.size()) {
            // The increment steps over the value, which would otherwise be read as the script.
            Set(options, argument, arguments[++i]);
        } else if (!argument.starts_with("--") && options.script.empty()) {
            // A lone "-" does not start with two dashes and is taken here; a second script ends in
            // the error below.
            options.script = argument;
        } else {
            throw std::invalid_argument("cannot use " + argument);
        }
    }
    if (options.script.empty()) {
        throw std::invalid_argument("no script");
    }
    return options;
}

}  // namespace asteron::play
