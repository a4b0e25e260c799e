/*
 * Sells and refills the tickets of any solo mode with the same code: the member pointers in
 * `ModeTickets` pick the fields of the account row, and the mode's name picks the settings.
 */
#include "server/shared/tickets.h"

#include <algorithm>
#include <string>

#include "server/refusal.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

int Setting(Context& context, const ModeTickets& tickets, std::string_view name) {
    return context.SettingInt(std::string(tickets.mode) + "_" + std::string(name));
}

}  // namespace

Drops BuyTicket(Context& context, const ModeTickets& tickets) {
    PlayerInfoData& info = context.Info();
    Require(info.*tickets.held < Setting(context, tickets, "take_max_ticket"), std::string(tickets.fullError));
    // The count goes up before the test, so a limit of 3 passes the third purchase and refuses the
    // fourth.
    Require(++(info.*tickets.charged) <= Setting(context, tickets, "ticket_charge_count"),
            std::string(tickets.limitError));
    Pay(context, "dia", Setting(context, tickets, "add_ticket_price"));
    return Grant(context, std::string(tickets.ticket), 1);
}

void RefillTickets(Context& context, const ModeTickets& tickets) {
    PlayerInfoData& info = context.Info();
    // With 5 tickets a day, a player holding 2 gets 5 and one holding 7 keeps 7.
    info.*tickets.held = std::max(info.*tickets.held, Setting(context, tickets, "ticket_count"));
    info.*tickets.charged = 0;
}

}  // namespace asteron::server
