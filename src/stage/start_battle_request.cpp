/*
 * Builds the request that asks for a wave's enemies, and a variant that hands them to
 * IngameNetManager; sending is left to the caller.
 */
#include "stage/start_battle_request.h"

#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"

namespace asteron {

Request NewStartBattleRequest(const std::string& stageId, int wave) {
    return NetConnection::NewRequest("start_battle")
        .SetParams({{"stage_id", stageId}, {"wave_id", wave}})
        .RequireObject()
        .RequireKeys({"battle_info"});
}

// Stage and wave are read when the request is built, not when it is sent.
Request NewResumeStageRequest() {
    return NewStartBattleRequest(PlayerInfo()->playing_stage, PlayerInfo()->playing_wave)
        .SetOnSucceed(
            [](const Response& response) { IngameNetManager::SetBattleInfo(response.Payload()["battle_info"]); });
}

}  // namespace asteron
