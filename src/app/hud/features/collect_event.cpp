// The collect event.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "engine/layout/component_type.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/passes/pass_manager.h"
#include "story_pvp/collect_event/collect_event_popup.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron {
namespace {

// Hands the server's clock to the event's model, so that its expiry does not rest on the device's
// clock.
void CheckEventTime(const Response& response) {
    CollectEvent::DataManager::SetCheckEventTime(response.Payload()["server_time"].AsDateTime());
}

void StoreEventRecord(const Response& response) {
    CollectEvent::DataManager::Instance().LoadPlayerInfo(response.Payload());
}

void StoreEventPasses(const Response& response) {
    PassManager::Instance().ReloadCollectPasses(response.Payload());
}

Routine CoCollectEventClick() {
    co_await FlushPlayEvents();
    CollectEvent::DataManager& model = CollectEvent::DataManager::Instance();
    // Cleared before any request goes out, because the handlers below fill this same model and a
    // later clear would drop what they stored.
    model.Clear();

    ScreenLoad load;
    load.Add("get_server_time").SetOnObject(CheckEventTime);
    // Before the passes, which count their points from it.
    load.Add("get_player_collect_event").SetOnObject(StoreEventRecord);
    load.Add("get_player_event_limit_product");
    // The event's passes are the answer's list, none when it comes without one.
    load.Add("get_playerpassinfo").SetOnSucceedEvenBare(StoreEventPasses);
    co_await load.CoCall();
    // The order matters: the exchange info is loaded only once the requests succeeded and a player
    // record is there. If one of the three is lacking, the click ends without a popup or a notice.
    if (!load.IsSucceed() || !model.playerInfo || !model.LoadExchangeInfo()) {
        co_return;
    }
    // An expired event shows its notice even while IsCanclePopup holds, as that check guards the
    // popup alone.
    if (CollectEvent::DataManager::isOverExpire) {
        SimpleNoti::Show("이벤트 기간이 종료되었습니다.");
    } else if (!GameSceneUI::IsCanclePopup()) {
        CollectEventPopup::Open();
    }
}

const HudButton kCollectEvent("OnCollectEventClick", &GameSceneUI::OnCollectEventClick);

}  // namespace

void GameSceneUI::OnCollectEventClick() {
    StartRoutine(CoCollectEventClick());
}

}  // namespace asteron
