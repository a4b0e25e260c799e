#pragma once

#include <string>

#include "base/event.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace asteron {

class Text;

/// Shows `line` and counts `seconds` down to 1 in it, one number each scaled second, through the "{0}" of `format`.
/// Then it calls `onZero`; with no seconds, at once.
Routine CoCountDown(Ref<Text> line, std::string format, int seconds, Action onZero);

}  // namespace asteron
