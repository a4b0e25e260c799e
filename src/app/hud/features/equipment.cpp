// The equipment screen.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/layout/component_type.h"
#include "items/model/equip_manager.h"
#include "items/popup/equip_popup.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"

namespace asteron {
namespace {

void StoreBingo(const Response& response) {
    const Json& bingo = response.Payload();
    if (const Json& account = bingo["player_account_info"]; !account.IsNull()) {
        PlayerInfo()->dice = account["dice"].AsInt();
    }
    EquipManager::Instance().SetPlayerBingoInfo(FromJson<std::optional<PlayerBingoInfo>>(bingo["player_bingo"]));
    EquipManager::Instance().SetIsBingoTutorial(bingo["is_bingo_tuto"].AsBool());
}

void StoreMissions(const Response& response) {
    AchievementManager::Instance().InitPlayerDailyMissionInfoJsonData(response.Payload());
}

void OpenEquipment(const Response&) {
    EquipManager::Instance().Refresh();
    if (GameSceneUI::Instance() && !GameSceneUI::IsCanclePopup()) {
        EquipPopup::Open();
    }
}

Routine CoEquipPopup() {
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("get_player_costume_info");
    load.Add("get_player_equip_info");
    // An answer without its board clears the one shown, as one without "player_bingo" does.
    load.Add("get_player_bingo").SetOnSucceedEvenBare(StoreBingo);
    load.Add("get_player_mission").SetParams({{"mission_type", "daily"}}).SetOnSucceed(StoreMissions);
    // The last answer opens the screen, which can do without a refused bingo board or mission list.
    load.Add("get_player_relic_info").SetOnSucceedEvenBare(OpenEquipment);
    co_await load.CoCall();
}

const HudButton kInventory("OnInventoryClick", &GameSceneUI::OnInventoryClick);

}  // namespace

void GameSceneUI::OnInventoryClick() {
    StartRoutine(CoEquipPopup());
}

}  // namespace asteron
