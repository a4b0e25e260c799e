// The requests that grow a pet. An answer reaches the account, and the pet popup if one is open, even when the view
// that asked is gone.
#pragma once

#include <string>

#include "engine/routine.h"

namespace asteron::PetRequests {

Routine CoBuyPet(std::string petId);
/// As many levels as the player can pay for once the line is free.
Routine CoLevelUp(std::string petId, int statIndex);
Routine CoStarUpgrade(std::string petId, int statIndex);
Routine CoCombine(std::string petId, int statIndex);
Routine CoUseMarble(std::string petId, int statIndex, int useMarbleCount);

}  // namespace asteron::PetRequests
