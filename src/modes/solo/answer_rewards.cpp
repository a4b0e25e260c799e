/*
 * Passes on a win's drops, then updates the ticket count.
 */
#include "modes/solo/answer_rewards.h"

#include "core/rules/rewards.h"

namespace asteron {

void TakeWinRewards(const Json& object, std::string_view ticketField, int& tickets) {
    CommonUtil::GetDrops(RewardsOf(object));
    // Without the account object, the caller's count stays unchanged.
    if (const Json& account = object["player_account_info"]; account.IsObject()) {
        tickets = account[ticketField].AsInt();
    }
}

}  // namespace asteron
