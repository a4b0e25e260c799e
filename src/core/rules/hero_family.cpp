#include "core/rules/hero_family.h"

#include "base/strings.h"

namespace asteron {
namespace {

std::string WithOneSpelling(std::string_view key) {
    return Replace(key, "Raru", "Ivan");
}

}  // namespace

std::string FamilyOf(std::string_view controllerName) {
    return std::string(controllerName.substr(0, controllerName.find('_')));
}

bool IsOfFamily(std::string_view name, std::string_view family) {
    return Contains(WithOneSpelling(name), WithOneSpelling(family));
}

bool IsSameFamilyKey(std::string_view a, std::string_view b) {
    return WithOneSpelling(a) == WithOneSpelling(b);
}

}  // namespace asteron
