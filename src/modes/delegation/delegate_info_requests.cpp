// What the panel asks of the server: a start, and a collection with the areas listed anew after it.

#include "app/game/game_manager.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/store/rows.h"
#include "modes/delegation/delegate_info.h"
#include "modes/delegation/delegate_manager.h"
#include "modes/delegation/delegate_popup.h"
#include "modes/delegation/delegate_rules.h"
#include "modes/delegation/delegate_view.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

// A reward that is not an array gives an empty list, so the callers need no check of their own.
std::vector<S::DropStruct> RewardsOf(const Json& payload) {
    const Json& reward = payload["reward"];
    return reward.IsArray() ? FromJson<std::vector<S::DropStruct>>(reward) : std::vector<S::DropStruct>();
}

/// The heroes of a start are away from its answer on, even when the popup has closed.
void ApplyStartToAccount(const Response& response) {
    // An id that matches no hero row is skipped, and the rest of the answer still applies.
    for (const Json& update : response.Payload()["update_playercharacters"].Items()) {
        if (const Row<PlayerCharacterData> hero = FindRow<PlayerCharacterData>(update["id"].AsString())) {
            hero->join_delegate_id = update["join_delegate_id"].AsString();
        }
    }
    const auto record = FromJson<S::PlayerDelegateStruct>(response.Payload()["player_delegate"]);
    DelegateManager& manager = DelegateManager::Instance();
    // Keyed by the area's id, not by the record's own id; insert_or_assign replaces whatever
    // record the area held before.
    manager.Records()->insert_or_assign(record.delegate_id, record);
    // The start time from the answer serves as the present, so the countdown is worked out from
    // the moment the delegation began.
    manager.SetRemainTime(manager.Records(), DateTime::Parse(record.start_datetime));
    manager.tickets().SetUseCount(response.Payload()["player_account_info"]["delegate_day_limit"].AsInt());
}

/// What a collection pays and frees.
void ApplyCollectionToAccount(const Response& response) {
    const Json& payload = response.Payload();
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::DELEGATE, "COUNT", 1);
    MainQuestManager::Check("DELEGATE");
    // The heroes are found by the record's id, which is what join_delegate_id holds, not by the
    // area's id.
    const std::string recordId = payload["player_delegate"]["id"].AsString();
    for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
        if (hero->join_delegate_id == recordId) {
            hero->join_delegate_id.clear();
        }
    }
    CommonUtil::GetExp(payload["get_exp"].AsInt());
    CommonUtil::GetDrops(RewardsOf(payload));
}

/// The collected area is idle again and the dot goes out, even when the popup has closed before the answer.
void ApplyDelegationsToAccount(const Response& response) {
    const Json& payload = response.Payload();
    DelegateManager& manager = DelegateManager::Instance();
    // Overwrites only records that the manager still holds. When an open popup shares the
    // manager's table, ApplyCollection has taken the area out already and ApplyDelegations adds it
    // back with a new marker; with the popup closed, the old record is replaced here.
    manager.Refresh(payload["player_delegate"], payload["current_datetime"].AsDateTime());
    manager.SetIsComplete(false);
}

}  // namespace

void DelegateInfo::OnDelegateStartClick() {
    // Set by RefreshButton once the team is full; a tap is ignored until then.
    if (!isActiveButton) {
        return;
    }
    if (tickets().RemainCount() < 1) {
        return SimpleNoti::Show(ToText("desc_delegate_noti"));
    }
    // The popup hosts the request, since the panel hides itself while it slides in again.
    delegatePopup->StartRoutine("CoStartDelegate", CoSendForRecord(&DelegateInfo::CoStartDelegate));
}

Routine DelegateInfo::CoSendForRecord(Routine (DelegateInfo::*send)(S::PlayerDelegateStruct record)) {
    co_await FlushPlayEvents();
    // Looked up after the wait, since the table may have changed meanwhile. The record is handed
    // on by value: the pointer leads into a table that answers change while a request is under
    // way.
    if (const S::PlayerDelegateStruct* record = Record()) {
        co_await (this->*send)(*record);
    }
}

Routine DelegateInfo::CoStartDelegate(S::PlayerDelegateStruct record) {
    Json heroIds = Json::Array();
    for (const Row<CharacterData>& hero : characterDataList) {
        // The list holds the heroes' data rows, while the request carries the ids of the player's
        // own rows; a hero without one is left out.
        if (const Row<PlayerCharacterData> owned = Delegate::OwnedRowOf(*hero)) {
            heroIds.Add(owned->id);
        }
    }
    // The account handler is registered ahead of the panel's and is not tied to the panel's life,
    // so hero rows and records are brought up to date apart from the redrawing in ApplyStart.
    co_await NetConnection::NewRequest("send_player_delegate")
        .SetParams({{"player_delegate_id", record.id}, {"char_ids", heroIds}})
        .SetOnObject(ApplyStartToAccount)
        .SetOnObject(WhileAlive(&DelegateInfo::ApplyStart))
        .CoCall();
}

void DelegateInfo::ApplyStart(const Response& response) {
    const Json& payload = response.Payload();
    const auto record = FromJson<S::PlayerDelegateStruct>(payload["player_delegate"]);
    delegatePopup->playerDelegateDic->insert_or_assign(delegateData->id, record);
    for (const Json& update : payload["update_playercharacters"].Items()) {
        delegatePopup->SetCardState(update["id"].AsString(), update["join_delegate_id"].AsString());
    }
    const DateTime start = DateTime::Parse(record.start_datetime);
    // Hands the popup's own table to the manager, so both share it from here on and a change made
    // by either shows in both.
    DelegateManager::Instance().SetRemainTime(delegatePopup->playerDelegateDic, start);
    tickets().SetUseCount(payload["player_account_info"]["delegate_day_limit"].AsInt());
    delegatePopup->RefreshTickets();
    if (tickets().RemainCount() < 1) {
        SimpleNoti::Show(ToText("desc_delegate_noti"));
    }
    // The popup's clock is set before the redrawing, and the marker is refreshed before the panel,
    // because Refresh reads the marker's remaining time.
    delegatePopup->SetCurrentNetDateTime(start);
    delegateView->Refresh();
    Refresh();
}

void DelegateInfo::OnCompleteClick() {
    delegatePopup->StartRoutine("CoDelegateComplete", CoSendForRecord(&DelegateInfo::CoDelegateComplete));
}

Routine DelegateInfo::CoDelegateComplete(S::PlayerDelegateStruct record) {
    // Finishing at once applies only while time is left: with 120 seconds to go and the option
    // open this is true, at 0 the collection is an ordinary one.
    const bool isDirect = delegatePopup->IsEnableDirectDelegate() && delegateView->delegateRemainTime > 0;
    // Both go in one batch, the collection first, so that the second answer already lists the area anew.
    NetConnection::NewRequest("clear_player_delegate")
        .SetParams({{"player_delegate_id", record.id}, {"is_direct", isDirect}})
        .SetOnObject(ApplyCollectionToAccount)
        .SetOnObject(WhileAlive(&DelegateInfo::ApplyCollection))
        .Call();
    co_await NetConnection::NewRequest("get_player_delegate")
        .SetOnObject(ApplyDelegationsToAccount)
        .SetOnObject(WhileAlive(&DelegateInfo::ApplyDelegations))
        .CoCall();
}

void DelegateInfo::ApplyCollection(const Response& response) {
    const Json& payload = response.Payload();
    const std::string areaId = payload["player_delegate"]["delegate_id"].AsString();
    // The area leaves the record, wave and marker tables, so that ApplyDelegations finds no record
    // for it and adds a fresh one with its marker.
    delegatePopup->playerDelegateDic->erase(areaId);
    delegatePopup->playerDelegateWaveDic.erase(areaId);
    if (const Ref<DelegateView>* marker = delegatePopup->delegateViewDic.Find(areaId)) {
        (*marker)->node->SetActive(false);
        delegatePopup->delegateViewDic.erase(areaId);
    }
    // The heroes' rows are free again already; their cards follow.
    for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
        delegatePopup->SetCardState(hero->id, hero->join_delegate_id);
    }
    // A wave entry in the answer is stored here, and ApplyDelegations will not overwrite it;
    // without one, Wave gives 1 until the later list fills it in.
    if (const Json& wave = payload["player_delegate_wave"]; wave.IsObject()) {
        const auto entry = FromJson<S::PlayerDelegateWaveStruct>(wave);
        delegatePopup->playerDelegateWaveDic.insert_or_assign(entry.delegate_id, entry);
    }
    // This only shows the rewards. ApplyCollectionToAccount pays them, so paying here as well
    // would count them twice.
    PopupContainer::CreatePopup<SideRewardPopup>()
        ->SetActiveCloseButton(true)
        .SetActiveConfirmButton(true)
        .SetTextTitle(ToText("btn_text_delegate"))
        .SetReward(RewardsOf(payload));
}

void DelegateInfo::ApplyDelegations(const Response& response) {
    const Json& payload = response.Payload();
    const DateTime now = payload["current_datetime"].AsDateTime();
    delegatePopup->SetCurrentNetDateTime(now);
    for (const Json& entry : payload["player_delegate"].Items()) {
        const auto record = FromJson<S::PlayerDelegateStruct>(entry);
        // Areas already in the table keep their record; only new ones get a marker. delegateView
        // moves to the new marker, as ApplyCollection has removed the old one, and with several
        // new areas the last one wins.
        if (delegatePopup->playerDelegateDic->try_emplace(record.delegate_id, record).second) {
            if (const Ref<DelegateView> marker = delegatePopup->AddDelegateView(record.delegate_id)) {
                delegateView = marker;
            }
        }
    }
    for (const Json& entry : payload["player_delegate_waves"].Items()) {
        const auto wave = FromJson<S::PlayerDelegateWaveStruct>(entry);
        delegatePopup->playerDelegateWaveDic.try_emplace(wave.delegate_id, wave);
    }
    tickets().SetUseCount(payload["player_account_info"]["delegate_day_limit"].AsInt());
    delegatePopup->RefreshTickets();
    delegatePopup->SetRemainDirectDelegateCount(Delegate::RemainDirectDelegateCount(payload));
    for (const Ref<DelegateView>& marker : delegatePopup->delegateViewDic.Values()) {
        marker->Refresh();
    }
    delegateView->OnDelegateInfoClick();
    if (GameManager::instance) {
        GameManager::instance->RefreshWealthUI();
    }
    DelegateManager& manager = DelegateManager::Instance();
    // Worked out again because areas may have joined the table after ApplyDelegationsToAccount did
    // it.
    manager.SetRemainTime(delegatePopup->playerDelegateDic, now);
    // The flag goes out before the notice is refreshed, since DelegateNotice takes its state from
    // it.
    manager.SetIsComplete(false);
    NoticeManager::Refresh(NType::Delegate_, false);
    NoticeManager::RefreshUI(NType::Delegate_);
}

}  // namespace asteron
