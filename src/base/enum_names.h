#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/core.h>

#include "base/strings.h"

namespace asteron {

/// An enum declared with `BOOST_DEFINE_ENUM_CLASS` or listed with `BOOST_DESCRIBE_ENUM`.
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Every value with its name, in the order of declaration.
template <NamedEnum T>
const std::vector<std::pair<T, std::string_view>>& EnumEntries() {
    static const auto entries = []<template <class...> class List, class... Entry>(List<Entry...>) {
        return std::vector<std::pair<T, std::string_view>>{{Entry::value, Entry::name}...};
    }(boost::describe::describe_enumerators<T>());
    return entries;
}

template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const auto& entry : EnumEntries<T>()) {
        values.push_back(entry.first);
    }
    return values;
}

/// A value without a name gives its number.
template <NamedEnum T>
std::string EnumName(T value) {
    for (const auto& [candidate, name] : EnumEntries<T>()) {
        if (candidate == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

/// Takes a name or a number.
template <NamedEnum T>
std::optional<T> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::string trimmed = Trim(text);
    for (const auto& [value, name] : EnumEntries<T>()) {
        if (ignoreCase ? EqualsIgnoreCase(name, trimmed) : name == trimmed) {
            return value;
        }
    }
    if (const auto number = TryParseInt(trimmed)) {
        return static_cast<T>(*number);
    }
    return std::nullopt;
}

/// Throws for an unknown name.
template <NamedEnum T>
T ParseEnum(std::string_view text, bool ignoreCase = false) {
    if (const auto value = TryParseEnum<T>(text, ignoreCase)) {
        return *value;
    }
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a value of its enumeration");
}

/// The value of a command-line option that names one of the values, in any case. What it does not name is refused
/// with the option and the names that it takes, in lower case.
template <NamedEnum T>
T ParseOption(std::string_view option, std::string_view text) {
    std::vector<std::string> names;
    for (const auto& [value, name] : EnumEntries<T>()) {
        if (EqualsIgnoreCase(name, text)) {
            return value;
        }
        names.push_back(ToLower(name));
    }
    std::string choices = names.back();
    if (names.size() > 1) {
        names.pop_back();
        choices = Join(names, ", ") + " or " + choices;
    }
    throw std::invalid_argument(fmt::format("{} takes {}, not \"{}\"", option, choices, text));
}

}  // namespace asteron
