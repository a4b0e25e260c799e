// The pass shop.

#include "core/schema/rows/passes.h"

#include "app/game/game_manager.h"
#include "app/hud/features/pass_list.h"
#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "core/store/rows.h"
#include "net/sync/ingame_net_manager.h"

namespace asteron {
namespace {

void CheckEventTime(const Response& response) {
    if (!response.Payload().IsNull()) {
        // TODO(shop): PassManager::SetCheckEventTime with the payload's "server_time"
    }
}

void StorePasses(const Json& passInfo) {
    // TODO(shop): clear PassManager's nPassInfoList and sPassInfoList
    for (const Json& pass : PassesByPriority(passInfo)) {
        const std::string eventId = pass["event_id"].AsString();
        if (FindRow<PassEventInfoData>(eventId)) {
            // TODO(shop): append an NPassInfo made from the pass
        }
        if (FindRow<PassSpecialEventInfoData>(eventId)) {
            // TODO(shop): append an SPassInfo made from the pass
        }
    }
    // TODO(shop): PassManager::CheckClearCurPassEvent, then sort both lists with Pass::Utility::Compare
}

/// The event's tab exists only while the HUD shows the event's button.
Shop::PassType ChooseTab(Shop::PassType wanted, bool prefersEvent) {
    if (!prefersEvent && wanted != Shop::PassType::EVENT) {
        return wanted;
    }
    return GameManager::instance->passEventButtonObj->IsActiveSelf() ? Shop::PassType::EVENT : Shop::PassType::DAILY;
}

Routine CoPassShop(bool isOnClick, Shop::PassType tabType) {
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("get_server_time").SetOnSucceed(CheckEventTime);
    load.Add("get_playerpassinfo");
    co_await load.CoCall();
    const Json& passInfo = load["get_playerpassinfo"];
    if (!passInfo["player_event_info_list"].IsArray()) {
        co_return;
    }
    StorePasses(passInfo);
    if (!GameSceneUI::IsCanclePopup()) {
        // TODO(shop): the event is preferred only while PassManager::GetCurPassEventInfo has one
        tabType = ChooseTab(tabType, isOnClick);
        // TODO(shop): ShopPassPopup::Open(tabType)
    }
}

}  // namespace

void GameSceneUI::OnPassClick() {
    MovePass(true, Shop::PassType::DAILY);
}

void GameSceneUI::OnPassEventClick() {
    if (!IsCanclePopup()) {
        MoveEvent();
    }
}

void GameSceneUI::MoveEvent() {
    MovePass(true, Shop::PassType::EVENT);
}

void GameSceneUI::MovePass(bool isOnClick, Shop::PassType tabType) {
    StartRoutine(CoPassShop(isOnClick, tabType));
}

}  // namespace asteron
