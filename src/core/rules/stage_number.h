#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "base/strings.h"

namespace asteron::CommonUtil {

/// The number that players see for a stage of the main road: "100012" is stage 12.
inline int StageNumber(std::string_view stageId) {
    constexpr int kStageIdBase = 100000;
    return ParseInt(stageId) - kStageIdBase;
}

/// A stage and wave as players read them: "60-1".
inline std::string StageAndWave(std::string_view stageId, int wave) {
    return Format("{0}-{1}", StageNumber(stageId), wave);
}

}  // namespace asteron::CommonUtil
