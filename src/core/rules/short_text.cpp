/*
 * Turns a big number into a short text by working on its decimal digits. The sign comes off first,
 * then the digit count picks the unit, and the form builds the text from the leading digits. Both
 * the Korean and the letter form fall back to scientific notation past their last unit. Initialize
 * sets the flag that ToShortString reads; the two named forms ignore it.
 */
#include "core/rules/short_text.h"

#include <iterator>
#include <string_view>

#include "base/log.h"
#include "base/prefs.h"
#include "base/runs.h"

namespace asteron::ExtensionContainer {
namespace {

constexpr std::string_view kKorean = "KOR";
constexpr size_t kKoreanGroup = 4;
// Indexed by the number of four-digit groups below the leading one. The empty first entry lets the
// group below "만" stand without a unit.
constexpr std::string_view kKoreanUnits[] = {"",   "만",     "억",     "조",     "경",       "해",
                                             "자", "양",     "구",     "간",     "정",       "재",
                                             "극", "항하사", "아승기", "나유타", "불가사의", "무량대수"};

constexpr size_t kLetterGroup = 3;
constexpr size_t kLetters = 26;
// This is "bz": (78 - 1) / 26 gives round 2, so "b", and the remainder 25 gives "z".
constexpr size_t kLastLetterUnit = 78;
constexpr size_t kDecimals = 2;

bool isKorean = true;

[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(isKorean);

std::string WithDecimals(std::string_view digits, size_t leading) {
    return fmt::format("{}.{}", digits.substr(0, leading), digits.substr(leading, kDecimals));
}

std::string Scientific(std::string_view digits) {
    return fmt::format("{}e{}", WithDecimals(digits, 1), digits.size() - 1);
}

std::string KoreanForm(std::string_view digits) {
    // The - 1 keeps a full group whole: 4 digits give unit 0, 5 digits give unit 1.
    const size_t unit = (digits.size() - 1) / kKoreanGroup;
    if (unit == 0) {
        return std::string(digits);
    }
    if (unit >= std::size(kKoreanUnits)) {
        return Scientific(digits);
    }
    const size_t leading = digits.size() - unit * kKoreanGroup;
    std::string text(digits.substr(0, leading));
    text += kKoreanUnits[unit];
    const std::string_view following = digits.substr(leading, kKoreanGroup);
    // Leading zeros of the second group are dropped, and so is a group of zeros: 200050000 is
    // "2억5만", 200001234 just "2억".
    if (const size_t first = following.find_first_not_of('0'); first != std::string_view::npos) {
        text += following.substr(first);
        text += kKoreanUnits[unit - 1];
    }
    return text;
}

/// "a" to "z" from 1, then "aa" to "az" and so on.
std::string LetterUnit(size_t unit) {
    const auto letter = [](size_t index) { return std::string(1, static_cast<char>('a' + index)); };
    const size_t round = (unit - 1) / kLetters;
    return (round > 0 ? letter(round - 1) : "") + letter((unit - 1) % kLetters);
}

std::string LetterForm(std::string_view digits) {
    const size_t unit = (digits.size() - 1) / kLetterGroup;
    if (unit == 0) {
        return std::string(digits);
    }
    if (unit > kLastLetterUnit) {
        return Scientific(digits);
    }
    // 1234567 has 7 digits, so unit 2 and 7 - 6 = 1 leading digit: "1.23b".
    return WithDecimals(digits, digits.size() - unit * kLetterGroup) + LetterUnit(unit);
}

std::string Shorten(const BigInteger& value, std::string (*form)(std::string_view digits)) {
    const std::string text = value.ToString();
    // The sign must not count as a digit, or -1234 would be cut as if it had five.
    return value.Sign() < 0 ? '-' + form(std::string_view(text).substr(1)) : form(text);
}

}  // namespace

void Initialize() {
    const std::string language = Prefs::GetString("Language", kKorean);
    isKorean = language == kKorean;
    Log::Info("<color=yellow>[LANGUAGE]</color> Initialize language Setting(<color=yellow>{}</color>)", language);
}

std::string ToShortString(const BigInteger& value) {
    return isKorean ? ToShortStringByKor(value) : ToShortStringByEng(value);
}

std::string ToShortStringByKor(const BigInteger& value) {
    return Shorten(value, KoreanForm);
}

std::string ToShortStringByEng(const BigInteger& value) {
    return Shorten(value, LetterForm);
}

}  // namespace asteron::ExtensionContainer
