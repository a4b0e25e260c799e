// The guild and its ranking.

#include "core/schema/rows/guild.h"

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "core/schema/rows/account.h"
#include "engine/layout/component_type.h"
#include "net/sync/ingame_net_manager.h"
#include "social/guild/finder/guild_begin_popup.h"
#include "social/guild/main/guild_main_popup.h"
#include "social/guild/model/guild_log.h"
#include "social/guild/ranking/guild_ranking_popup.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

bool IsUnderInspection() {
    // A missing row means no inspection, and so does a value other than exactly "1", such as "0"
    // or "true".
    const auto setting = FindRow<GuildSettingData>("urgent_inspection");
    return setting && setting->value == "1";
}

Routine CoGuildMainPopup() {
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("get_guild_info");
    co_await load.CoCall();
    // ReadGuildInfo gives a null result when it has no guild to show, and the screen then stays
    // closed.
    if (const auto dataManager = Guild::DataManager::ReadGuildInfo(load["get_guild_info"])) {
        GuildMainPopup::Open(dataManager);
    }
}

Routine CoGuildClick() {
    ScreenLoad load;
    // The wishlist names the guild fields wanted from the account.
    load.Add("get_player_account_info")
        .SetParams({{"wishlist", Json::Array({"guild_id", "guild_name", "guild_point"})}});
    co_await load.CoCall();
    const Json& account = load["get_player_account_info"];
    if (!account.IsObject()) {
        co_return;
    }
    // Must come before the test of guild_id, which reads the stored PlayerInfo() and not the
    // answer. Otherwise a player who has just joined or left a guild would be sent to the wrong
    // screen.
    Guild::StoreAccount(account);
    if (PlayerInfo()->guild_id.empty()) {
        GuildBeginPopup::Open();
    } else {
        // Awaited inside this routine, so the guild's own request starts after the account is
        // stored.
        co_await CoGuildMainPopup();
    }
}

Routine CoGuildRankingClick(bool isShowBottomUI) {
    ScreenLoad load;
    load.Add("get_guild_ranking").SetOnSucceed([](const Response& answer) {
        Guild::Log::Output("{0}", answer.ToString());
    });
    co_await load.CoCall();
    const Json& ranking = load["get_guild_ranking"];
    if (!ranking.IsObject()) {
        co_return;
    }
    Guild::Objects guilds;
    for (const Json& guild : ranking["ranking_list"].Items()) {
        guilds.Add(Guild::ReadRankedGuild(guild));
    }
    // A player without a rank is passed as null, so the popup must be able to do without an own
    // entry.
    const Json& own = ranking["my_rank"];
    GuildRankingPopup::Open(guilds, own.IsEmpty() ? nullptr : Guild::ReadRankedGuild(own), isShowBottomUI);
}

const HudButton kGuild("OnGuildClick", &GameSceneUI::OnGuildClick);
const HudButton kGuildRanking("OnGuildRankingClick", &GameSceneUI::OnGuildRankingClick);

}  // namespace

void GameSceneUI::OnGuildClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // Decided from the settings table before a request is made, so an inspection costs no round
    // trip.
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

// The entry for other screens: it plays no sound and lets the caller choose the bottom UI, while
// the HUD's button plays one and passes false.
void GameSceneUI::OnGuildRanking(bool isShowBottomUI) {
    StartRoutine(CoGuildRankingClick(isShowBottomUI));
}

}  // namespace asteron
