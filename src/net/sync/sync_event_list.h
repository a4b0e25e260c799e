#pragma once

#include <vector>

#include "base/json.h"
#include "core/schema/records/battle.h"
#include "core/store/row.h"

namespace asteron {

struct PlayerQuestData;
struct PlayLedger;

/// The "event_list" of a sync, in the order that the server applies it.
Json BuildSyncEventList(const PlayLedger& ledger, const std::vector<S::IngameNetEventStruct>& events,
                        const std::vector<Row<PlayerQuestData>>& quests);

}  // namespace asteron
