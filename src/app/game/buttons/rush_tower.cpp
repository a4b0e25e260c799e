// The way into the rush tower.

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/modes.h"
#include "core/store/net_data_service.h"
#include "engine/layout/component_type.h"
#include "modes/rush_tower/rush_tower_popup.h"
#include "net/net_connection.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// Rows that the client holds already are left as they are.
void StoreTowerInfo(const Json& info) {
    for (const Json& tower : info["player_tower"].Items()) {
        if (!FindRow<PlayerRushTowerData>(tower["char_name"].AsString())) {
            NetDataService::Instance().SetData<PlayerRushTowerData>(tower);
        }
    }
    if (const Json& account = info["player_account_info"]; !account.IsNull()) {
        PlayerInfo()->tower_ticket = account["tower_ticket"].AsInt();
        PlayerInfo()->tower_charge_count = account["tower_charge_count"].AsInt();
    }
}

const GameButton kRushTower("OnRushTowerClick", &GameManager::OnRushTowerClick);

}  // namespace

void GameManager::RushTowerAction(Action ac) {
    NetConnection::NewRequest("get_player_rush_info")
        .SetOnObject(WhileAlive([ac = std::move(ac)](const Response& response) {
            // A boss fight begun while the answer was on its way turns the tower away, and leaves the account as it
            // was.
            if (GameSceneUI::IsCanclePopup()) {
                return;
            }
            StoreTowerInfo(response.Payload());
            PopupContainer::CreatePopup<RushTowerPopup>()->Init();
            if (ac) {
                ac();
            }
        }))
        .Call();
}

}  // namespace asteron
