#include "server/shared/calendar.h"

#include <utility>

#include "server/hooks.h"

namespace asteron::server {

void TurnCalendar(Context& context) {
    auto& latestDay = context.State<DateTime>("latest_day");
    const DateTime today = context.now.Date();
    // A clock that was set back must not hand out a day twice.
    if (today <= latestDay) {
        return;
    }
    const DateTime before = std::exchange(latestDay, today);
    if (before < today.StartOfMonth()) {
        Hooks::newMonth(context);
    }
    if (before < today.StartOfWeek()) {
        Hooks::newWeek(context);
    }
    Hooks::newDay(context);
}

}  // namespace asteron::server
