#include "server/shared/tickets.h"

#include <string>

#include "server/refusal.h"
#include "server/shared/items.h"

namespace asteron::server {

Drops BuyTicket(Context& context, const TicketPurchase& purchase) {
    const auto setting = [&](std::string_view name) {
        return context.SettingInt(std::string(purchase.mode) + "_" + std::string(name));
    };
    PlayerInfoData& info = context.Info();
    Require(info.*purchase.held < setting("take_max_ticket"), std::string(purchase.fullError));
    Require(++(info.*purchase.charged) <= setting("ticket_charge_count"), std::string(purchase.limitError));
    Pay(context, "dia", setting("add_ticket_price"));
    return Grant(context, std::string(purchase.ticket), 1);
}

}  // namespace asteron::server
