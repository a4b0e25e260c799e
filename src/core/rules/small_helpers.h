#pragma once

#include <iterator>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/random.h"

namespace asteron::CommonUtil {

/// These two ignore letter case.
bool Equals(std::string_view left, std::string_view right);
bool Contains(std::string_view left, std::string_view right);

/// Shuffles into one cycle, so that no item keeps its place.
template <class T>
void ShakeList(std::vector<T>& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[last], list[Random::Range(0, last)]);
    }
}

/// Reads "(255,128,0)" as an opaque colour; the parentheses are optional. Throws for a malformed text.
Color ParseStringToColor32(std::string_view text);
/// Reads "(1.5,2)" likewise.
Vector2 ParseStringToVector2(std::string_view text);

}  // namespace asteron::CommonUtil

namespace asteron::ExtensionContainer {

/// The nearest integer that fits, halves to the even one.
int ToInt(float value);

/// Equal but for the error of float arithmetic.
bool IsEquals(float a, float b);

/// True with this chance in percent. A chance of 0 or less draws no random number.
bool CheckRandom100(float percent);

/// Throws for an empty list.
template <class List>
auto GetRandom(const List& list) {
    return Random::Pick(list);
}

/// An empty value for an empty list.
template <class T>
T GetLast(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class List>
bool IsNullOrEmptyList(const List& list) {
    return std::empty(list);
}

template <class Array>
bool IsNullOrEmptyArray(const Array& array) {
    return std::empty(array);
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
std::unordered_set<T, Hash, Equal> ToHashSet(const std::vector<T>& list, Hash hash = {}, Equal equal = {}) {
    return {list.begin(), list.end(), list.size(), hash, equal};
}

/// From the last element to the first. `action` gets a copy, so it may remove that element from the list.
template <class T, class Visit>
void ForEachReverse(const std::vector<T>& list, Visit action) {
    for (size_t remaining = list.size(); remaining > 0; --remaining) {
        T element = list.at(remaining - 1);
        action(element);
    }
}

}  // namespace asteron::ExtensionContainer
