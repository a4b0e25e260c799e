#pragma once

#include <string_view>

#include "core/store/row.h"

namespace asteron {

struct BuffData;

/// The row of a timed account buff while the battle HUD shows that buff as running; else none.
Row<BuffData> BuffInForce(std::string_view buffId);

}  // namespace asteron
