#pragma once

#include "tools/play/script.h"

namespace asteron::play {

class Player;

/// The `tap` step, for steps that are made of taps.
void Tap(Player& player, const Word& target);

}  // namespace asteron::play
