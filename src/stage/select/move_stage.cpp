#include "stage/select/move_stage.h"

#include <utility>

#include "app/game/game_manager.h"
#include "app/hud/screen_load.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"

namespace asteron {
namespace {

void EnterStage(const Json& battleInfo, const std::string& stageId, int wave) {
    if (battleInfo.IsObject()) {
        IngameNetManager::SetBattleInfo(battleInfo);
    }
    PlayerInfo()->playing_stage = stageId;
    PlayerInfo()->playing_wave = wave;
    GameManager::instance->SceneChange("Game");
}

Routine CoMoveStage(std::string stageId, int wave, Ref<BasePopup> opener) {
    // The stage picker never moves to where the fight is, so such a move is the fight started over in its place.
    const bool isReload = stageId == PlayerInfo()->playing_stage && wave == PlayerInfo()->playing_wave;
    const bool wasPaused = std::exchange(GameManager::instance->isBattlePause, true);
    co_await FlushPlayEvents(/*isDroneCheck=*/false);

    ScreenLoad load;
    load.Add("start_battle").SetParams({{"stage_id", stageId}, {"wave_id", wave}});
    co_await load.CoCall();
    // An answer without the enemies of another stage leaves the player where they were, as a refused one does; the
    // fight started over in its place goes on with the enemies that it has.
    const Json& battleInfo = load["start_battle"]["battle_info"];
    if (battleInfo.IsObject() || (isReload && load.IsSucceed())) {
        EnterStage(battleInfo, stageId, wave);
        if (opener) {
            opener->Close();
        }
    } else if (!NetConnection::isNeedRestart) {
        GameManager::instance->isBattlePause = wasPaused;
    }
}

}  // namespace

// The scene hosts the routine: the pause must end whatever becomes of the opener.
void MoveStage(const std::string& stageId, int wave, const Ref<BasePopup>& opener) {
    if (GameManager::instance) {
        GameManager::instance->StartRoutine(CoMoveStage(stageId, wave, opener));
    }
}

}  // namespace asteron
