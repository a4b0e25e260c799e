/*
 * Reads the text of sprite lists in two stages. Expand splits a line at its first '=' and makes
 * one row for each combination of the brace lists in the name, filling the braces of the body to
 * match. Parse later cuts a filled body into words: the first word, and the first after each "+",
 * is a layer's source, and the others are options that change the newest layer or the whole
 * picture. Bad text throws with a message that lacks the file and line, which PictureLibrary adds.
 */
#include "engine/graphics/pictures/sprite_row.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

namespace asteron {
namespace {

// The carriage return is included so that lines ending in CR LF read the same.
constexpr std::string_view kBlanks = " \t\r";
constexpr size_t kNowhere = std::string_view::npos;

/// The item that one pair of braces in a name has taken.
struct Choice {
    // Counted from zero; it picks the matching item of a list right of the '='.
    size_t position = 0;
    std::string item;
};

std::string_view Stripped(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

float ParseNumber(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.size() != 1) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return numbers[0];
}

/// "a,b,c" or "1..12".
std::vector<std::string> ListItems(std::string_view list) {
    std::vector<std::string> items;
    for (const auto piece : std::views::split(list, ',')) {
        const std::string_view item = Stripped({piece.begin(), piece.end()});
        const size_t dots = item.find("..");
        if (dots == kNowhere) {
            items.emplace_back(item);
            continue;
        }
        const int last = static_cast<int>(ParseNumber(item.substr(dots + 2)));
        for (int number = static_cast<int>(ParseNumber(item.substr(0, dots))); number <= last; ++number) {
            // A leading zero sets the width: "08..11" gives 08, 09, 10, 11, as `dots` is 2, while
            // "8..11" starts with a plain 8.
            items.push_back(fmt::format("{:0{}}", number, item.starts_with('0') ? dots : 1));
        }
    }
    // A range that runs backwards, like "3..1", adds nothing, and neither do empty braces in a
    // name.
    if (items.empty()) {
        throw std::runtime_error(fmt::format("The list {{{}}} is empty", list));
    }
    return items;
}

/// What is inside the braces that open at `open`.
std::string_view Inside(std::string_view text, size_t open) {
    // The first '}' counts, so braces can't be nested.
    const size_t close = text.find('}', open);
    if (close == kNowhere) {
        throw std::runtime_error("A '{' is never closed");
    }
    return text.substr(open + 1, close - open - 1);
}

/// The value of "{}", "{a,b}", "{2}" or "{2:a,b}".
std::string Substitute(std::string_view inside, const std::vector<Choice>& choices) {
    size_t followed = 0;
    // A lone digit names a pair of braces, so "{2}" is not a list of one item, but "{12}" and
    // "{1..3}" are lists. Pairs are numbered from 1, and only up to 9.
    if (!inside.empty() && inside[0] >= '1' && inside[0] <= '9' && (inside.size() == 1 || inside[1] == ':')) {
        followed = inside[0] - '1';
        inside.remove_prefix(std::min<size_t>(2, inside.size()));
    }
    if (followed >= choices.size()) {
        throw std::runtime_error("Braces right of the '=' follow braces that the name does not have");
    }
    if (inside.empty()) {
        return choices[followed].item;
    }
    const std::vector<std::string> items = ListItems(inside);
    // A shorter list starts over: for the name "{a,b,c}", the body list "{x,y}" gives x, y, x.
    return items[choices[followed].position % items.size()];
}

std::string FillBraces(std::string_view body, const std::vector<Choice>& choices) {
    std::string filled;
    for (size_t open; (open = body.find('{')) != kNowhere;) {
        const std::string_view inside = Inside(body, open);
        filled.append(body.substr(0, open)).append(Substitute(inside, choices));
        // Skips both braces as well. What was filled in is not searched for braces again.
        body.remove_prefix(open + inside.size() + 2);
    }
    return filled.append(body);
}

// Replaces the leftmost braces with each item in turn and calls itself for the rest, so the last
// pair changes fastest: "{a,b}{1..2}" gives a1, a2, b1, b2. On the way down `choices` holds one
// entry for each pair already replaced, from left to right, which is the order Substitute counts
// in.
void ExpandName(const std::string& name, std::string_view body, std::vector<Choice>& choices,
                std::vector<SpriteRow>& rows) {
    const size_t open = name.find('{');
    if (open == kNowhere) {
        rows.push_back({name, FillBraces(body, choices)});
        return;
    }
    const std::string_view inside = Inside(name, open);
    size_t position = 0;
    for (const std::string& item : ListItems(inside)) {
        choices.push_back({position++, item});
        ExpandName(std::string(name).replace(open, inside.size() + 2, item), body, choices, rows);
        choices.pop_back();
    }
}

/// Splits at blanks; a quoted text stays whole, with its quotes.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Stripped(text)).empty()) {
        // Only a quote at the start of a word counts; one after a '=' does not keep blanks
        // together.
        const bool isQuoted = text[0] == '"';
        const size_t end = isQuoted ? text.find('"', 1) : text.find_first_of(kBlanks);
        if (isQuoted && end == kNowhere) {
            throw std::runtime_error("A quote is never closed");
        }
        // For a quoted word `end` is the closing quote, so one more character is taken. For a last
        // plain word it is npos, which takes the rest.
        words.push_back(text.substr(0, end + isQuoted));
        text.remove_prefix(words.back().size());
    }
    return words;
}

// A source with a visible ASCII character is a sprite, and so is one with a byte from EA to ED,
// the lead bytes of Hangul syllables in UTF-8; what is left is an emoji. The keycap sign is tested
// first because its digit would make it a sprite. The source must not be empty.
PictureLayer LayerOf(std::string_view source) {
    if (source[0] == '"') {
        return {.kind = PictureLayer::Kind::Text, .source = std::string(source.substr(1, source.size() - 2))};
    }
    // A keycap starts with a digit, and a sprite's name may end in Hangul.
    const bool isEmoji = source.ends_with("\u20E3") || std::ranges::none_of(source, [](unsigned char byte) {
                             return std::isgraph(byte) || (byte >= 0xEA && byte <= 0xED);
                         });
    return {.kind = isEmoji ? PictureLayer::Kind::Emoji : PictureLayer::Kind::Sprite, .source = std::string(source)};
}

Color ParseColor(std::string_view text) {
    if (const std::optional<Color> color = Color::Parse(text)) {
        return *color;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
}

Vector2 ParsePair(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) {
        throw std::runtime_error(fmt::format("\"{}\" is not one number or two", text));
    }
    // One number serves for both: "2" gives (2, 2).
    return {numbers.front(), numbers.back()};
}

Vector2 ParseExtent(std::string_view text) {
    const Vector2 extent = ParsePair(text);
    if (extent.x <= 0 || extent.y <= 0) {
        throw std::runtime_error(fmt::format("\"{}\" must be above zero", text));
    }
    return extent;
}

// False means that the key is not one of these, so that ApplyOption can try the next group. A bad
// value throws instead.
bool ApplyPlacement(PictureLayer& layer, std::string_view key, std::string_view value) {
    if (key == "scale") {
        layer.scale = ParseExtent(value);
    } else if (key == "at") {
        layer.offset = ParsePair(value);
    } else if (key == "turn") {
        layer.degrees = ParseNumber(value);
    } else if (key == "stretch") {
        layer.stretches = true;
    } else if (key == "flip") {
        layer.flipsX = true;
    } else if (key == "flipy") {
        layer.flipsY = true;
    } else {
        return false;
    }
    return true;
}

bool ApplyColoring(PictureLayer& layer, std::string_view key, std::string_view value) {
    if (key == "color") {
        layer.tint = layer.tint * ParseColor(value);
    } else if (key == "alpha") {
        // Multiplied in rather than set, so a repeat counts too: alpha=0.5 twice gives 0.25.
        layer.tint.a *= ParseNumber(value);
    } else if (key == "hue") {
        layer.hueDegrees = ParseNumber(value);
    } else if (key == "bright") {
        layer.brightness = ParseNumber(value);
    } else if (key == "gray") {
        layer.isGray = true;
    } else if (key == "dye") {
        layer.dye = ParseColor(value);
    } else if (key == "fill") {
        layer.fill = ParseColor(value);
    } else if (key == "outline") {
        // The first comma ends the colour and the rest is the width. Without a comma the whole
        // value is the colour and the width stays unset.
        const size_t comma = value.find(',');
        layer.outline = ParseColor(value.substr(0, comma));
        layer.outlineWidth = comma == kNowhere ? std::nullopt : std::optional(ParseNumber(value.substr(comma + 1)));
    } else {
        return false;
    }
    return true;
}

void ApplyOption(SpriteRow::Definition& definition, std::string_view option) {
    const size_t equals = option.find('=');
    const std::string_view key = option.substr(0, equals);
    const std::string_view value = equals == kNowhere ? "" : option.substr(equals + 1);
    // There is a layer by now, since Parse takes the first word other than "+" as a source. Size
    // and border are the picture's, whichever layer they are written after.
    PictureLayer& layer = definition.layers.back();
    if (key == "size") {
        definition.size = ParseExtent(value);
    } else if (key == "border") {
        definition.borders = Borders::Of(ParseNumbers(value));
    } else if (key.starts_with("--")) {
        // The dashes stay in the key, as SvgVariables expects.
        layer.variables[std::string(key)] = value;
    } else if (!ApplyPlacement(layer, key, value) && !ApplyColoring(layer, key, value)) {
        throw std::runtime_error(fmt::format("Unknown option \"{}\"", option));
    }
}

}  // namespace

std::vector<SpriteRow> SpriteRow::Expand(std::string_view line) {
    line = Stripped(line);
    if (line.empty() || line[0] == '#') {
        return {};
    }
    // Options further right have their own '=', so only the first one splits. The line is already
    // stripped, so a missing name shows as a '=' at index 0.
    const size_t equals = line.find('=');
    if (equals == kNowhere || equals == 0) {
        throw std::runtime_error("A row reads \"name = layers\"");
    }
    std::vector<SpriteRow> rows;
    std::vector<Choice> choices;
    ExpandName(std::string(Stripped(line.substr(0, equals))), Stripped(line.substr(equals + 1)), choices, rows);
    return rows;
}

SpriteRow::Definition SpriteRow::Parse() const {
    Definition definition;
    bool expectsSource = true;
    for (const std::string_view word : Words(body)) {
        if (word == "+") {
            expectsSource = true;
        } else if (std::exchange(expectsSource, false)) {
            definition.layers.push_back(LayerOf(word));
        } else {
            ApplyOption(definition, word);
        }
    }
    // Still set for an empty body or after a last "+". This keeps `layers` from being empty, which
    // PictureLibrary::Compose relies on.
    if (expectsSource) {
        throw std::runtime_error("A layer has no source");
    }
    return definition;
}

}  // namespace asteron
