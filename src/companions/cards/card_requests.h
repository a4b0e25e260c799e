// The requests that grow buff cards. An answer reaches the account, and the card tab if it is shown, even when the view
// that asked is gone.
#pragma once

#include <memory>
#include <string>

#include "engine/routine.h"

namespace asteron {

class BuffCardInfo;
class Response;

namespace CardRequests {

Routine CoLevelUpgrade(std::shared_ptr<BuffCardInfo> card, int levelUpCount);
Routine CoEnchant(std::shared_ptr<BuffCardInfo> card);
Routine CoCombine(std::shared_ptr<BuffCardInfo> card);

/// The server decides how far each card of the hero goes.
Routine CoEnchantAllByCharacter(std::string heroKey);
Routine CoCombineAllByCharacter(std::string heroKey);

/// What the two answers above do to the account and the card tab. An answer without its cards changes none, and is
/// still shown as the success that the server has answered.
void OnEnchantedAll(const Response& response);
void OnCombinedAll(const Response& response);

}  // namespace CardRequests
}  // namespace asteron
