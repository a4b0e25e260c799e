/*
 * Steps one wave back, looking up the previous stage's row only when a stage border is crossed.
 */
#include "stage/boss/fall_back.h"

#include <string>

#include "core/schema/rows/battle.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

constexpr int kFirstStage = 100001;

}  // namespace

StageWave FallBackFrom(StageWave playing) {
    if (playing.wave > 1) {
        return {playing.stage, playing.wave - 1};
    }
    if (playing.stage <= kFirstStage) {
        return playing;
    }
    // From wave 1 of 100003 this gives 100002 at its max_wave; without a row for it, the wave
    // number stays.
    const Row<StageData> previous = FindRow<StageData>(std::to_string(playing.stage - 1));
    return {playing.stage - 1, previous ? previous->max_wave : playing.wave};
}

}  // namespace asteron
