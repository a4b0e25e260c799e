// The play sync's hooks. The connection's own errors are heard from the first game start on.
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "app/hud/hot_time_group.h"
#include "app/title/title_manager.h"
#include "app/wiring/wiring.h"
#include "battle/buffs/ingame_buff_manager.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "net/sync/sync_hooks.h"
#include "quests/achievements/mission_achievement_popup.h"
#include "quests/achievements/mission_pages.h"
#include "shop/passes/pass_manager.h"
#include "social/chat/chat_view_manager.h"
#include "stage/drone/drone_manager.h"
#include "story_pvp/collect_event/data_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron::Wiring {

void ConnectSync() {
    // The function itself is assigned, not its result, so the quests are read when the sync asks
    // for them.
    SyncHooks::partTimeQuests = AllRows<PlayerQuestData>;
    SyncHooks::missionRefreshed.Add([] {
        // Only a popup that is open is told. With none, this handler does nothing and keeps
        // nothing for later.
        if (const auto popup = PopupContainer::FindPopup<MissionAchievementPopup>()) {
            popup->dailyMissionUIInfo->SetActiveDailyMissionRefresh(true);
        }
    });
    SyncHooks::droneDropped.Add(DroneManager::SpawnDrone);
    // The notice arrives as JSON and becomes a BroadCast::Unit before the chat announces it.
    SyncHooks::equipNoticed.Add(
        [](const Json& notice) { ChatViewManager::Announce(FromJson<BroadCast::Unit>(notice)); });
    SyncHooks::hotTimeReported.Add([](const Json& info) {
        // Reports can come while there is no game HUD; this handler then drops them, and the hot
        // time group shows the next one that finds it.
        if (const Ref<GameSceneUI> hud = GameSceneUI::Instance()) {
            hud->OriginHotTimeGroup()->Refresh(info);
        }
    });
    SyncHooks::acknowledged.Add([] {
        // Without a GameManager the acknowledgement passes with no check.
        if (GameManager::instance) {
            GameManager::instance->GoogleDiscountNotiCheck();
        }
    });
    // Three listeners share the server's time. The collect event and the passes are told of every
    // report, but the guild buff only while an IngameBuffManager exists.
    SyncHooks::serverTimeReported.Add(CollectEvent::DataManager::SetCheckEventTime);
    SyncHooks::serverTimeReported.Add(PassManager::SetCheckEventTime);
    SyncHooks::serverTimeReported.Add([](DateTime now) {
        if (IngameBuffManager::instance) {
            IngameBuffManager::instance->guildBuff->SetCheckBuffTime(now);
        }
    });
    // A stalled sync takes the same path as a server error, and is reported with the connection's
    // text for a request timeout.
    SyncHooks::stalled.Add([] { TitleManager::OnServerError(std::string(NetConnection::kRequestTimeout)); });
}

}  // namespace asteron::Wiring
