// The delegations' button and red dot.

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "net/net_connection.h"

namespace asteron {

void GameManager::RequestDelegations() {
    NetConnection::NewRequest("get_player_delegate")
        .SetOnSucceed(WhileAlive([](const Response&) {
            // TODO(modes): DelegateManager::Refresh with "player_delegate" and "current_datetime"; start CoCheckNoti
            // here
        }))
        .Call();
}

void GameManager::OnDelegateClick() {
    NetConnection::NewRequest("get_player_delegate")
        .SetOnSucceed(WhileAlive([](const Response&) {
            if (!GameSceneUI::IsCanclePopup()) {
                // TODO(modes): open DelegatePopup with the answer's payload
            }
        }))
        .Call();
}

}  // namespace asteron
