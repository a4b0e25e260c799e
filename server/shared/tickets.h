#pragma once

#include <string_view>

#include "core/schema/rows/account.h"
#include "server/feature.h"

namespace asteron::server {

/// A solo mode's ticket, bought for dia while fewer than the cap are held, a limited number of times a day. Its
/// settings are named after the mode: "<mode>_take_max_ticket", "<mode>_ticket_charge_count",
/// "<mode>_add_ticket_price".
struct TicketPurchase {
    std::string_view mode;
    std::string_view ticket;
    int PlayerInfoData::* held;
    int PlayerInfoData::* charged;
    std::string_view fullError;
    std::string_view limitError;
};

/// Pays for one ticket and grants it; the drops are the answer's "rewards".
Drops BuyTicket(Context& context, const TicketPurchase& purchase);

}  // namespace asteron::server
