#pragma once

#include "engine/routine.h"

namespace asteron {

/// Asks the server for all of the player's rows, and hands the features what they keep outside the store. Throws a
/// `StartFailure` when an answer that the game cannot do without is missing.
Routine CoFetchAccountRows();

}  // namespace asteron
