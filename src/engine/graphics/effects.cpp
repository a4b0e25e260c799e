/*
 * Reads gradients and outlines from layout text. Each parser splits the text into words, deals
 * with the "off" spelling first, then lets the number of words pick the form, and throws
 * std::invalid_argument when no form fits.
 */
#include "engine/graphics/effects.h"

#include <stdexcept>

#include "engine/layout/layout_value.h"

namespace asteron {
namespace {

bool MeansOff(std::string_view text) {
    return text.empty() || text == "none";
}

}  // namespace

void ParseLayoutValue(std::string_view text, Gradient& value) {
    const std::vector<std::string> words = SplitWords(text);
    if (MeansOff(text)) {
        value = {.isOn = false};
    } else if (words.size() == 2 || (words.size() == 3 && words[2] == "horizontal")) {
        // The values follow the order of the fields: "gold orange horizontal" has three words, so
        // isOn and isHorizontal are both true.
        value = {LayoutValue<Color>(words[0]), LayoutValue<Color>(words[1]), true, words.size() == 3};
    } else {
        throw std::invalid_argument("a gradient is two colours, and perhaps \"horizontal\"");
    }
}

void ParseLayoutValue(std::string_view text, Outline& value) {
    const std::vector<std::string> words = SplitWords(text);
    if (MeansOff(text)) {
        value = {.isOn = false};
    } else if (words.size() == 1 || words.size() == 2) {
        value = {LayoutValue<Color>(words[0]), words.size() == 2 ? LayoutValue<float>(words[1]) : 0};
    } else {
        throw std::invalid_argument("an outline is a colour, and perhaps a width");
    }
}

}  // namespace asteron
