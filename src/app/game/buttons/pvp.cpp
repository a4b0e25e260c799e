// The arena's button, and the way in that it does not take yet.

#include "app/game/game_manager.h"
#include "app/hud/screen_load.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/layout/component_type.h"
#include "net/sync/ingame_net_manager.h"
#include "story_pvp/pvp/boards/pvp_leagues.h"
#include "story_pvp/pvp/replay/pvp_manager.h"
#include "story_pvp/pvp/screens/pvp_popups.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"

namespace asteron {

namespace {

// Copies only the two arena balances and leaves the rest of the account row as it is. The request
// demands `player_account_info`, so an answer without it does not get here.
void ApplyArenaWallet(const Response& response) {
    const Json& account = response.Payload()["player_account_info"];
    PlayerInfo()->pvp_ticket = account["pvp_ticket"].AsInt();
    PlayerInfo()->h_coin = account["h_coin"].AsInt();
}

}  // namespace

void GameManager::OnPvPClick() {
    SimpleNoti::Show("Coming Soon");
}

// Loads the arena record and the ranking together, then opens the lobby or goes on to a match that
// is already made.
Routine GameManager::CoPvPClick() {
    ScreenLoad load;
    load.Add("pvp_init").RequireKeys({"player_account_info"}).SetOnObject(ApplyArenaWallet);
    load.Add("pvp_ranking");
    co_await load.CoCall();
    // A failure of the load ends the way in before any popup is made.
    if (!load.IsSucceed()) {
        co_return;
    }
    const Json& record = load["pvp_init"]["player_pvp"];
    // Set before the branch below, so the opponent's statics are overwritten on the way to the
    // lobby as well.
    PVPManager::enemyID = record["enemy_name"].AsString();
    PVPManager::enemyLV = record["enemy_level"].AsInt();
    // An empty `enemy_pid` means that no opponent is waiting.
    if (record["enemy_pid"].AsString().empty()) {
        PopupContainer::CreatePopup<LobbyPvPPopup>()->RefreshMyRankInfo(
            PvPLeagues::OwnRank(record, load["pvp_ranking"]["my_rank"]));
    } else {
        co_await CoPvPDirectMatching(record, load["pvp_ranking"]);
    }
}

// The records are taken by value, so the coroutine owns them across its waits.
Routine GameManager::CoPvPDirectMatching(Json playerPvP, Json pvpRanking) {
    // Finished before the parties are asked for, so the requests below go out after the flushed
    // events.
    co_await FlushPlayEvents();
    ScreenLoad load;
    load.Add("get_player_party_all_info")
        .SetParams({{"player_id", playerPvP["enemy_pid"]}, {"preset_num", playerPvP["enemy_preset_num"]}});
    load.Add("get_player_party");  // the heroes may have grown since the match was made
    co_await load.CoCall();
    if (load.IsSucceed()) {
        VSPopup::Open(playerPvP, load["get_player_party_all_info"]["preset_info_all"]["player_preset"])
            ->RefreshMyRankInfo(PvPLeagues::OwnRank(playerPvP, pvpRanking["my_rank"]));
    }
}

namespace {

const GameButton kPvP("OnPvPClick", &GameManager::OnPvPClick);

}  // namespace
}  // namespace asteron
