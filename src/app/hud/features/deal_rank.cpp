// The damage ranking.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "engine/layout/component_type.h"
#include "modes/deal_rank/deal_rank_popup.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

Routine CoOpenDealRank() {
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("get_server_time");
    load.Add("get_dealrank_ranking");
    // The weekly rewards are applied as this answer is handled, so they count even if the popup is
    // then held back.
    load.Add("get_player_dealrank").SetOnObject(DealRankPopup::ApplyWeeklyRewards);
    co_await load.CoCall();

    const Json& playerInfo = load["get_player_dealrank"];
    const Json& rankingInfo = load["get_dealrank_ranking"];
    const Json& timeInfo = load["get_server_time"];
    // Each payload is tested by itself because the popup takes all three; one that is not an
    // object keeps it closed.
    if (playerInfo.IsObject() && rankingInfo.IsObject() && timeInfo.IsObject() && !GameSceneUI::IsCanclePopup()) {
        DealRankPopup::Open(playerInfo, rankingInfo, timeInfo);
    }
}

const HudButton kDealRank("OnDealRankClick", &GameSceneUI::OnDealRankClick);

}  // namespace

void GameSceneUI::OnDealRankClick() {
    // Played at the click, before the load, so the button responds even when no popup follows.
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    StartRoutine(CoOpenDealRank());
}

}  // namespace asteron
