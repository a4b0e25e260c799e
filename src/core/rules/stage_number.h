#pragma once

#include <string_view>

#include "base/strings.h"

namespace asteron::CommonUtil {

/// The number that players see for a stage of the main road: "100012" is stage 12.
inline int StageNumber(std::string_view stageId) {
    constexpr int kStageIdBase = 100000;
    return ParseInt(stageId) - kStageIdBase;
}

}  // namespace asteron::CommonUtil
