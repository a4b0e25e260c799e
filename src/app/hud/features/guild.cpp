// The guild and its ranking.

#include "core/schema/rows/guild.h"

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "core/schema/rows/account.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

bool IsUnderInspection() {
    const auto setting = FindRow<GuildSettingData>("urgent_inspection");
    return setting && setting->value == "1";
}

void StoreMembership(const Json& account) {
    PlayerInfo()->guild_point = account["guild_point"].AsInt();
    PlayerInfo()->guild_id = account["guild_id"].AsString();
    PlayerInfo()->guild_name = account["guild_name"].AsString();
}

Routine CoGuildMainPopup() {
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("get_guild_info");
    co_await load.CoCall();
    const Json& guild = load["get_guild_info"];
    if (guild.IsNull()) {
        co_return;
    }
    if (const Json& account = guild["player_account_info"]; !account.IsNull()) {
        StoreMembership(account);
    }
    // TODO(social): read the record, membership, crew, quests and storage into a Guild::DataManager;
    // GuildMainPopup::Open
}

Routine CoGuildClick() {
    ScreenLoad load;
    load.Add("get_player_account_info")
        .SetParams({{"wishlist", Json::Array({"guild_id", "guild_name", "guild_point"})}});
    co_await load.CoCall();
    const Json& account = load["get_player_account_info"];
    if (account.IsNull()) {
        co_return;
    }
    StoreMembership(account);
    if (PlayerInfo()->guild_id.empty()) {
        // TODO(social): GuildBeginPopup::Open
    } else {
        co_await CoGuildMainPopup();
    }
}

Routine CoGuildRankingClick([[maybe_unused]] bool isShowBottomUI) {
    ScreenLoad load;
    load.Add("get_guild_ranking");
    co_await load.CoCall();
    const Json& ranking = load["get_guild_ranking"];
    Log::Info("Guild ranking: {}", ranking.Dump());
    if (!ranking.IsNull()) {
        // TODO(social): read "ranking_list" and "my_rank" (none when empty) as guilds; GuildRankingPopup::Open
    }
}

}  // namespace

void GameSceneUI::OnGuildClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (IsUnderInspection()) {
        SimpleNoti::ShowText("text_noti_urgent_inspection");
        return;
    }
    StartRoutine(CoGuildClick());
}

void GameSceneUI::OnGuildRankingClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    OnGuildRanking(false);
}

void GameSceneUI::OnGuildRanking(bool isShowBottomUI) {
    StartRoutine(CoGuildRankingClick(isShowBottomUI));
}

}  // namespace asteron
