#pragma once

#include <string_view>

#include "core/schema/rows/account.h"
#include "server/feature.h"

namespace asteron::server {

/// A solo mode's tickets: bought for dia while fewer than the cap are held, a limited number of times a day, and
/// topped up each day. Their settings are named after the mode: "<mode>_take_max_ticket",
/// "<mode>_ticket_charge_count", "<mode>_add_ticket_price" and "<mode>_ticket_count".
struct ModeTickets {
    std::string_view mode;
    /// The currency that the tickets are.
    std::string_view ticket;
    int PlayerInfoData::* held;
    int PlayerInfoData::* charged;
    std::string_view fullError;
    std::string_view limitError;
};

/// Pays for one ticket and grants it; the drops are the answer's "rewards".
Drops BuyTicket(Context& context, const ModeTickets& tickets);

/// A new day's tickets, which never take away what the player holds above them, and the day's purchases again.
void RefillTickets(Context& context, const ModeTickets& tickets);

}  // namespace asteron::server
