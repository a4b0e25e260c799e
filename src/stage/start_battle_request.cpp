#include "stage/start_battle_request.h"

#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"

namespace asteron {

Request NewResumeStageRequest() {
    return NetConnection::NewRequest("start_battle")
        .SetParams({{"stage_id", PlayerInfo()->playing_stage}, {"wave_id", PlayerInfo()->playing_wave}})
        .RequireObject()
        .SetOnSucceed(
            [](const Response& response) { IngameNetManager::SetBattleInfo(response.Payload()["battle_info"]); });
}

}  // namespace asteron
