// The stage ranking.

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "battle/team/team_profile.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/progress.h"
#include "engine/layout/component_type.h"
#include "net/net_connection.h"
#include "stage/ranking/stage_ranking_manager.h"
#include "stage/ranking/stage_ranking_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// Only the teams of listed players can be looked at.
constexpr int kLastListedRank = 100;

void StoreRanking(const Json& payload) {
    // The answer may arrive when no ranking manager exists; the ranking is then dropped.
    if (StageRankingManager::instance) {
        StageRankingManager::instance->RefreshRank(
            FromJson<std::vector<S::StageRankingStruct>>(payload["ranking_list"]),
            FromJson<S::StageRankingStruct>(payload["my_rank"]));
    }
}

void PublishTeamIfListed(const Response& response) {
    // Stored whatever the rank is; the test below decides only whether the team is sent.
    StoreRanking(response.Payload());
    const int rank = FromJson<S::StageRankingStruct>(response.Payload()["my_rank"]).rank;
    // Ranks 1 to 100 send the team, while 0 and 101 do not. The lower bound keeps out a rank of 0,
    // which would otherwise pass as listed.
    if (GameManager::instance && rank >= 1 && rank <= kLastListedRank) {
        SendPlayerSimpleInfo(GetPlayerSimpleInfo());
    }
}

void OpenRanking(const Response& response) {
    // The handler is a free function, not bound to the HUD, so it must check that the HUD still
    // exists when the answer arrives.
    if (!GameSceneUI::Instance() || GameSceneUI::IsCanclePopup()) {
        return;
    }
    // Stored before the popup is created, so that the popup finds the new ranking.
    StoreRanking(response.Payload());
    PopupContainer::CreatePopup<StageRankingPopup>();
}

void OnStageRankingClick(GameSceneUI&) {
    NetConnection::NewRequest("get_stage_ranking").SetOnObject(OpenRanking).Call();
}

const HudButton kStageRanking("OnStageRankingClick", OnStageRankingClick);

}  // namespace

// Sends the same request as the button but opens nothing: it refreshes the ranking and publishes a
// listed player's team.
void GameManager::RequestStageRanking() {
    NetConnection::NewRequest("get_stage_ranking").SetOnObject(PublishTeamIfListed).Call();
}

}  // namespace asteron
