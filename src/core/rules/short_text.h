#pragma once

#include <string>

#include "base/big_integer.h"

/// The short texts of big numbers. Digits that do not fit are dropped, not rounded. A negative number has its sign in
/// front, and one beyond the last unit reads like "1.23e80".
namespace asteron::ExtensionContainer {

/// Reads the stored setting "Language". Call it once, before the first scene.
void Initialize();

/// The Korean form while the language is "KOR", as it is by default; else the letter form.
std::string ToShortString(const BigInteger& value);

/// Units of four digits: 234567891 is "2억3456만".
std::string ToShortStringByKor(const BigInteger& value);

/// Units of three digits: 234567891 is "234.56b".
std::string ToShortStringByEng(const BigInteger& value);

}  // namespace asteron::ExtensionContainer
