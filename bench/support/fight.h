#pragma once

#include "tools/play/player.h"

namespace asteron::Bench {

/// The fight that the budgets speak of: the account `late` on its stage, with five heroes and automatic skills and
/// fever, at 60 frames a game second. It is under way once this is made.
class Fight {
public:
    Fight();
    ~Fight();

    play::Player player;
};

}  // namespace asteron::Bench
