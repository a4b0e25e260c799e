#pragma once

#include <stdexcept>

namespace asteron {

/// Ends a game start that cannot go on. Its message is for the player.
struct StartFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

inline constexpr const char* kResourcesFailed = "게임 리소스를 받지 못했습니다. 다시 시도해주세요";
inline constexpr const char* kGameDataFailed = "게임 데이터를 받지 못했습니다. 다시 시도해주세요";
inline constexpr const char* kAccountFailed = "사용자 정보를 받지 못했습니다. 다시 시도해주세요";

}  // namespace asteron
