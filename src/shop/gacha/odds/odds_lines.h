// The odds tables, put into words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace asteron {

/// One line of a random box's column.
struct ProbStruct {
    /// In percent.
    float prob = 0;
    std::string show_text;
};

namespace Gacha {

/// A text for each column.
using OddsLine = std::vector<std::string>;

/// A name and a chance.
std::vector<OddsLine> ChipOddsLines();
std::vector<OddsLine> PetOddsLines();
/// A grade and its chance at each level, under this header.
OddsLine EquipOddsHeader();
std::vector<OddsLine> EquipOddsLines();

/// What a random box holds, likeliest first: equipment and cards by grade, anything else by amount. None for a box
/// without contents.
std::optional<std::vector<ProbStruct>> BoxOdds(std::string_view boxKey);

std::string PercentText(float percent);

}  // namespace Gacha
}  // namespace asteron
