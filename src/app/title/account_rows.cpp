/*
 * Fetches the account in two rounds. The first sends a batch of requests and awaits only the last,
 * then checks that the answers the game depends on have arrived. The second asks for what needs
 * those rows, the characters among them, and is awaited in the same way. Answers without a handler
 * here are read back later from the row store, while the Read functions pass theirs to a manager
 * or a static field. Shared holders collect what has to be judged after the wait.
 */
#include "app/title/account_rows.h"

#include "app/game/game_manager.h"
#include "app/title/start_failure.h"
#include "companions/lab/ample_lab_manager.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_service.h"
#include "core/store/rows.h"
#include "items/counting/player_counting_manager.h"
#include "modes/delegation/delegate_manager.h"
#include "net/net_connection.h"
#include "quests/achievements/achievement_manager.h"
#include "social/chat/chat_manager.h"

namespace asteron {
namespace {

/// The three answers that the achievements are built from; each is null until it has come.
struct GoalAnswers {
    Json achievements;
    Json tracking;
    Json dailyMissions;
};

/// The answers of the player's belongings that brought their list. A player may hold none of a kind, and then the list
/// is empty; an answer without any list would leave the game without what the server keeps, until the next start.
struct Belongings {
    int asked = 0;
    int listed = 0;

    bool AreAllListed() const { return listed == asked; }
};

// Sends without waiting. Without a handler the answer is used only through the rows it leaves in
// the store.
void Ask(std::string_view action, ResponseDelegate onSucceed = {}) {
    NetConnection::NewRequest(action).SetOnSucceed(std::move(onSucceed)).Call();
}

void AskForRows(std::initializer_list<std::string_view> actions) {
    for (const std::string_view action : actions) {
        Ask(action);
    }
}

void AskForBelongings(std::initializer_list<std::string_view> actions, const std::shared_ptr<Belongings>& belongings) {
    for (const std::string_view action : actions) {
        // Counted when sent, while the handler counts what came back, so a request that fails
        // leaves the two numbers apart. With seven requests and six lists, AreAllListed is false
        // and the start is aborted.
        ++belongings->asked;
        // The handler shares ownership, so the counters outlive the routine if it ends before a
        // late answer.
        Ask(action, [belongings](const Response& response) {
            if (response.Payload().IsArray() || response.HasObject()) {
                ++belongings->listed;
            }
        });
    }
}

// Makes an answer without a list an empty array, so that null afterwards can only mean that no
// successful answer came.
Json ArrayOrEmpty(const Json& payload) {
    return payload.IsArray() ? payload : Json::Array();
}

void ReadDelegations(const Response& response) {
    const Json& payload = response.Payload();
    DelegateManager::Instance().Init(payload["player_delegate"], payload["current_datetime"].AsDateTime());
}

void ReadJumpInfo(const Response& response) {
    const Json& payload = response.Payload();
    // Without a list the stored row is left as it is.
    if (payload["jump_chars"].IsArray()) {
        NetDataService::Instance().SetData<PlayerJumpTicketData>(
            Json::Object({{"pid", payload["pid"]}, {"jump_chars", payload["jump_chars"]}}));
    }
}

void ReadLab(const Response& response) {
    AmpleLabManager::StoreLab(response.Payload());
}

void ReadPurchaseLimits(const Response& response) {
    // One matching entry with a count above zero turns the flag off. An entry with a count of 0,
    // or no entry at all, leaves it on.
    GameManager::isCanRecvFreeDia = std::ranges::none_of(response.Payload().Items(), [](const Json& limit) {
        return limit["item_id"].AsString() == "FREE_DIA_AD" && limit["buy_count"].AsInt() > 0;
    });
}

void ReadChatBlockList(const Response& response) {
    ChatManager::blockUserList =
        FromJson<std::vector<std::string>>(response.Payload()["player_chat_black"]["black_list"]);
}

void ReadKillCounters(const Response& response) {
    PlayerCountingManager::Instance().InitFromAnswer(response.Payload());
}

void AskForGoals(const std::shared_ptr<GoalAnswers>& goals) {
    Ask("get_player_achievement",
        [goals](const Response& response) { goals->achievements = ArrayOrEmpty(response.Payload()); });
    // This answer is read from the top level of the response, not from the payload, and is kept as
    // it comes. The check after the wait therefore asks for an object here, not merely for
    // something other than null.
    NetConnection::NewRequest("get_player_record_list")
        .SetParams({{"typelist", Json::Array()}})
        .SetOnSucceed([goals](const Response& response) { goals->tracking = response.json["player_record"]; })
        .Call();
    NetConnection::NewRequest("get_player_mission")
        .SetParams({{"mission_type", "daily"}})
        .SetOnSucceed([goals](const Response& response) { goals->dailyMissions = ArrayOrEmpty(response.Payload()); })
        .Call();
}

}  // namespace

// The order of the requests matters: a new one in the first round has to go before the awaited
// block list, or the checks may run before its answer.
Routine CoFetchAccountRows() {
    const auto belongings = std::make_shared<Belongings>();
    AskForRows({"get_player_party", "get_player_account_info", "get_playerbuff"});
    AskForBelongings({"get_playerchip"}, belongings);
    AskForRows({"get_player_quest_info", "get_static_value", "get_guild_setting"});
    Ask("get_player_delegate", ReadDelegations);
    AskForBelongings({"get_player_equip_info", "get_player_relic_info", "get_playerstone", "get_playercard",
                      "get_player_character_equip_info", "get_player_costume_info"},
                     belongings);
    AskForRows({"get_player_pet", "get_player_pet_preset", "get_player_pet_piece", "get_player_pet_marble"});
    Ask("get_player_jump_info", ReadJumpInfo);
    Ask("get_player_amplelist", ReadLab);
    Ask("get_player_limit_product", ReadPurchaseLimits);
    const auto goals = std::make_shared<GoalAnswers>();
    AskForGoals(goals);
    // Answers come in the order of the requests, so to await the last is to await them all.
    co_await NetConnection::NewRequest("get_chat_black_player").SetOnSucceed(ReadChatBlockList).CoCall();
    // What is asked next, the kill counters first, reads the account.
    if (!PlayerInfo() || !belongings->AreAllListed() || goals->achievements.IsNull() || !goals->tracking.IsObject() ||
        goals->dailyMissions.IsNull()) {
        // Throwing leaves the whole start; the caller shows the message and returns to the start
        // screen.
        throw StartFailure(kAccountFailed);
    }
    // The tables cannot be read without the key among the server's settings.
    if (!FindRow<GlobalSettingData>("csv_key")) {
        throw StartFailure(kGameDataFailed);
    }
    // Only the answers are handed over here. InitData follows in PrepareFeatures, once the tables
    // are loaded.
    AchievementManager::Instance().InitJsonData(goals->achievements, goals->tracking, goals->dailyMissions);

    AskForRows({"get_collecteventinfo", "get_collecteventdungeoninfo", "get_contentseventshop"});
    Ask("get_player_counting", ReadKillCounters);
    // Awaited last, so the event rows and the kill counters have been answered too.
    co_await NetConnection::NewRequest("get_playerchar").CoCall();
    // An account without a single character cannot start, unlike one with empty lists of
    // belongings.
    if (!PlayerInfo() || AllRows<PlayerCharacterData>().empty()) {
        throw StartFailure(kAccountFailed);
    }
}

}  // namespace asteron
