#pragma once

#include <string>
#include <string_view>

// A hero's family is its controller name up to the first "_". The tables call one family both "Ivan" and "Raru", so
// every test of a family goes through these functions.
namespace asteron {

constexpr std::string_view kMainHeroFamily = "RiZuru";

/// "RiZuru" for "RiZuru_2", spelt as given; the whole name when it has no "_".
std::string FamilyOf(std::string_view controllerName);

/// Whether `family`, with or without its "_", occurs in `name`: a controller name or another key that names a hero.
bool IsOfFamily(std::string_view name, std::string_view family);

/// Whether two keys are the same, taking both names of a family as one.
bool IsSameFamilyKey(std::string_view a, std::string_view b);

}  // namespace asteron
