#pragma once

#include <string_view>

namespace asteron {

/// In UTF-16 units.
constexpr int kLongestNickname = 8;

enum class NicknameVerdict { Fine, WrongLength, WrongLetters };

/// A nickname is two to eight digits, Latin letters and complete Hangul syllables.
NicknameVerdict JudgeNickname(std::string_view name);

}  // namespace asteron
