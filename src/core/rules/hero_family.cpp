/*
 * Cuts the family from a controller name and compares names with "Raru" read as "Ivan".
 */
#include "core/rules/hero_family.h"

#include "base/strings.h"

namespace asteron {
namespace {

constexpr std::string_view kOtherSpelling = "Raru";

std::string WithOneSpelling(std::string_view key) {
    return Replace(key, kOtherSpelling, "Ivan");
}

/// Most keys have nothing to respell; the stats ask this hundreds of times a screen.
bool HasOtherSpelling(std::string_view a, std::string_view b) {
    return Contains(a, kOtherSpelling) || Contains(b, kOtherSpelling);
}

}  // namespace

std::string FamilyOf(std::string_view controllerName) {
    return std::string(controllerName.substr(0, controllerName.find('_')));
}

bool IsOfFamily(std::string_view name, std::string_view family) {
    // When neither text holds the other spelling, respelling would change nothing, so the views
    // are compared without building strings.
    if (!HasOtherSpelling(name, family)) {
        return Contains(name, family);
    }
    // Both sides are respelled, so "Raru_2" is of the family "Ivan" and "Ivan_2" of "Raru".
    return Contains(WithOneSpelling(name), WithOneSpelling(family));
}

bool IsSameFamilyKey(std::string_view a, std::string_view b) {
    if (!HasOtherSpelling(a, b)) {
        return a == b;
    }
    return WithOneSpelling(a) == WithOneSpelling(b);
}

}  // namespace asteron
