#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/json.h"
#include "core/store/row.h"

namespace asteron {

struct PlayerQuestData;

/// Where the play sync reaches the features; `app` connects them. An answer raises its events in the order below.
namespace SyncHooks {

/// The player's rows of the part-time jobs, whose remaining times travel with every sync.
inline std::function<std::vector<Row<PlayerQuestData>>()> partTimeQuests;

/// A new day: an open mission popup offers its daily refresh.
inline Event<> missionRefreshed;
/// The supply drone is due.
inline Event<> droneDropped;
/// The "hot_time_event_info" for the HUD's badge; null outside a hot time.
inline Event<const Json&> hotTimeReported;
/// One rare drop for the chat's broadcast.
inline Event<const Json&> equipNoticed;
/// The ledger is settled: the game scene checks its discount notice.
inline Event<> acknowledged;
/// For the time checks of the collect event, the passes and the guild buff, in that order.
inline Event<DateTime> serverTimeReported;
/// A text for a toast, when the server's settings ask for one after each sync.
inline Event<const std::string&> debugNoticed;

/// The enemies ran out and no answer came. The connection already drops new requests; what is left is to stop the
/// battle and offer the restart, exactly as for `NetConnection::kRequestTimeout`.
inline Event<> stalled;

}  // namespace SyncHooks
}  // namespace asteron
