// The delegations' button and red dot.

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "engine/layout/component_type.h"
#include "modes/delegation/delegate_manager.h"
#include "modes/delegation/delegate_popup.h"
#include "net/net_connection.h"
#include "ui/popups/popup_container.h"

namespace asteron {

void GameManager::RequestDelegations() {
    NetConnection::NewRequest("get_player_delegate")
        .SetOnObject(WhileAlive([](const Response& response) {
            const Json& payload = response.Payload();
            DelegateManager::Instance().Refresh(payload["player_delegate"], payload["current_datetime"].AsDateTime());
        }))
        // The watch belongs to this scene, and the next scene starts its own: without fresh records it goes on with
        // the time left that the last one counted.
        .SetOnSucceedEvenBare(
            WhileAlive([this] { RestartRoutine("CoCheckNoti", DelegateManager::Instance().CoCheckNoti()); }))
        .Call();
}

void GameManager::OnDelegateClick() {
    NetConnection::NewRequest("get_player_delegate")
        .SetOnObject(WhileAlive([](const Response& response) {
            if (!GameSceneUI::IsCanclePopup()) {
                PopupContainer::CreatePopup<DelegatePopup>()->Init(response.Payload());
            }
        }))
        .Call();
}

namespace {

const GameButton kDelegation("OnDelegateClick", &GameManager::OnDelegateClick);

}  // namespace
}  // namespace asteron
