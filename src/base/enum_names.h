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

}  // namespace asteron
