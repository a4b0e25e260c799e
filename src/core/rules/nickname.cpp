/*
 * Judges a nickname by its length first and its letters second, so a name that fails both is
 * reported as WrongLength.
 */
#include "core/rules/nickname.h"

#include <algorithm>

#include "base/strings.h"

namespace asteron {
namespace {

constexpr int kShortestNickname = 2;

bool IsAllowed(char32_t letter) {
    const auto isWithin = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    return isWithin('0', '9') || isWithin('a', 'z') || isWithin('A', 'Z') || isWithin(U'가', U'힣');
}

}  // namespace

NicknameVerdict JudgeNickname(std::string_view name) {
    // Characters outside the basic plane count as two units here, though the letter check sees
    // each as one code point.
    if (const int length = Utf16Length(name); length < kShortestNickname || length > kLongestNickname) {
        return NicknameVerdict::WrongLength;
    }
    return std::ranges::all_of(ToCodePoints(name), IsAllowed) ? NicknameVerdict::Fine : NicknameVerdict::WrongLetters;
}

}  // namespace asteron
