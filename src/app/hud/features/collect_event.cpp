// The collect event.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/passes/pass_manager.h"

namespace asteron {
namespace {

void CheckEventTime(const Response& response) {
    if (!response.Payload().IsNull()) {
        // TODO(story_pvp): CollectEvent::DataManager::SetCheckEventTime with the payload's "server_time"
    }
}

void StoreEventPasses(const Response& response) {
    PassManager::Instance().ReloadCollectPasses(response.Payload());
}

Routine CoCollectEventClick() {
    co_await FlushPlayEvents();
    // TODO(story_pvp): CollectEvent::DataManager::Clear

    ScreenLoad load;
    load.Add("get_server_time").SetOnSucceed(CheckEventTime);
    load.Add("get_player_collect_event");
    load.Add("get_player_event_limit_product");
    load.Add("get_playerpassinfo").SetOnSucceed(StoreEventPasses);
    co_await load.CoCall();
    if (!load.IsSucceed()) {
        co_return;
    }
    // TODO(story_pvp): end unless LoadPlayerInfo(load["get_player_collect_event"]) and LoadExchangeInfo both succeed

    // TODO(story_pvp): when isOverExpire is set, toast "이벤트 기간이 종료되었습니다." and end
    if (!GameSceneUI::IsCanclePopup()) {
        // TODO(story_pvp): CollectEventPopup::Open
    }
}

}  // namespace

void GameSceneUI::OnCollectEventClick() {
    StartRoutine(CoCollectEventClick());
}

}  // namespace asteron
