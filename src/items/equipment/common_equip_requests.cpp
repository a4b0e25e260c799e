// What the common tab asks of the server: wearing, taking off, and the draw of exclusive equipment.

#include <memory>

#include "core/rules/rule_hooks.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/items.h"
#include "items/equipment/common_equip_tab_view.h"
#include "items/equipment/equip_growth.h"
#include "items/exclusive/char_equip_gacha_popup.h"
#include "net/sync/ingame_net_manager.h"
#include "social/chat/chat_view_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

/// A piece that was composed here has a row id only after the server has heard of it and has been asked.
Routine CoFetchRowIds() {
    // Callers wait for this so that the manager is refreshed before they look at a piece's id.
    // After a refusal nothing is refreshed, and their HasRowId check decides whether to go on.
    co_await NetConnection::NewRequest("get_player_equip_info")
        .SetOnSucceed([](const Response&) { EquipManager::Instance().Refresh(E::ItemType::equip); })
        .CoCall();
}

bool HasRowId(const EquipInfo& item) {
    return item.IsHaving() && !item.IsTemporary();
}

// The result refers into the answer's payload, so it must not be kept longer than the answer.
const Json& AccountOf(const Response& answer) {
    return answer.Payload()["player_account_info"];
}

// Takes over the worn ids of all the parts, not just of the one that was asked about. An answer
// without the account leaves the old ids in place.
void TakeWornPieces(const Response& answer) {
    if (AccountOf(answer).IsNull()) {
        return;
    }
    for (const Equip::PartsType part : Equip::kParts) {
        // The enumerator's name is both the local key and the answer's field, so renaming one
        // breaks the match with the server.
        Equip::Utility::WornId(EnumName(part)) = AccountOf(answer)[EnumName(part)].AsString();
    }
    // Raised once after the loop, so that listeners see the complete set and not a half-changed
    // one.
    Rules::Events().heroStatsChanged();
}

// Only builds the request. The caller adds its own success handler and sends it.
Request WearRequest(const EquipInfo& item) {
    return NetConnection::NewRequest("set_playerequip")
        .SetParams({{"equip_id", item.EquipUID()}})
        .SetOnObject(TakeWornPieces);
}

void Announce(const std::vector<S::DropStruct>& rewards) {
    for (const S::DropStruct& reward : rewards) {
        if (reward.reward_type == E::ItemType::character_equip) {
            ChatViewManager::AnnounceOwn(reward.reward_type, reward.reward_value);
        }
    }
}

void TakeDraw(const Response& answer) {
    if (AccountOf(answer).IsNull()) {
        return;
    }
    // Stored as well as linked: the stats read the store, and would miss what the piece gains from now on.
    for (const auto& row : FromJson<std::vector<PlayerEquipData>>(AccountOf(answer)["equip"])) {
        // A row whose id the manager does not know is skipped, and is not put in the store either.
        if (const Row<EquipInfo> item = EquipManager::GetEquipInfo(row.equip_id)) {
            item->Update(PutRow(row));
        }
    }
    EquipManager::LinkCharEquips(AccountOf(answer)["character_equip"]);
    // Without a reward the popup and the chat are left out, but the notice and the stats are still
    // refreshed below.
    if (const Json& reward = answer.Payload()["reward"]; !reward.IsNull()) {
        const auto rewards = FromJson<std::vector<S::DropStruct>>(reward);
        CharEquipGachaPopup::Confirm(rewards);
        Announce(rewards);
    }
    NoticeManager::Refresh(NType::Equip_);
    Rules::Events().heroStatsChanged();
}

}  // namespace

void CommonEquipTabView::OnEquipBtnClick(const Row<EquipInfo>& item) {
    if (item->IsHaving()) {
        StartRoutine(item->IsEquip() ? CoUnEquip(item) : CoEquip(item));
    }
}

// Reached from a double tap in the overview. Unlike the card's button it never takes a worn piece
// off.
void CommonEquipTabView::OnEquip(const Row<EquipInfo>& item) {
    if (item->IsHaving() && !item->IsEquip()) {
        StartRoutine(CoEquip(item));
    }
}

void CommonEquipTabView::OnAllQuickEquipBtnClick() {
    const EquipInfoList queue = Equip::FindBetterPieces();
    if (queue.empty()) {
        SoundManager::PlaySFX(SFXType::ef_upgrade_alert);
        SimpleNoti::ShowText("noit_equip_best_already");
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
    StartRoutine(CoSequenceEquip(queue));
}

// The piece is captured when the popup opens, so the popup has to hand back only the chosen
// target.
void CommonEquipTabView::OnCharEquipGachaClick(const Row<EquipInfo>& item) {
    CharEquipGachaPopup::Open()->onGacha =
        WhileAlive([this, item](const Row<CharacterEquipData>& data) { StartRoutine(CoCharEquipGacha(data, item)); });
}

Routine CommonEquipTabView::CoEquip(Row<EquipInfo> item) {
    // The order matters: the flush tells the server of pieces composed here, and only then can the
    // fetch bring back their row ids.
    co_await FlushPlayEvents();
    co_await CoFetchRowIds();
    if (!HasRowId(*item)) {
        co_return;
    }
    co_await WearRequest(*item)
        .SetOnSucceedEvenBare(WhileAlive([this](const Response& answer) {
            SoundManager::PlaySFX(SFXType::ef_btn_01);
            // The sound answers any success, while the redraw needs an answer that carried the
            // worn pieces.
            if (!AccountOf(answer).IsNull()) {
                ShowWornChange();
            }
        }))
        .CoCall();
}

// The server is given the part and not the piece, so no row id has to be fetched first. The
// routine ends without waiting for the answer.
Routine CommonEquipTabView::CoUnEquip(Row<EquipInfo> item) {
    co_await FlushPlayEvents();
    NetConnection::NewRequest("unlock_playerequip")
        .SetParams({{"equip_type", item->EquipType()}})
        .SetOnObject(TakeWornPieces)
        .SetOnSucceedEvenBare(WhileAlive([this] {
            ShowWornChange();
            SimpleNoti::ShowText("noti_unequip");
        }))
        .Call();
}

// A refusal also ends the wait, and the tab then shows the pieces that did go on.
Routine CommonEquipTabView::CoSequenceEquip(EquipInfoList queue) {
    co_await FlushPlayEvents();
    co_await CoFetchRowIds();
    // Shared with the answer handlers, so the counter outlives this routine if it ends before the
    // last answer.
    const auto progress = std::make_shared<size_t>(0);
    std::vector<Request> requests;
    for (const Row<EquipInfo>& item : queue) {
        if (HasRowId(*item)) {
            item->Update();
            // The requests go out one after another without waiting for each other's answers.
            requests.push_back(WearRequest(*item).SetOnSucceedEvenBare([progress](const Response&) { ++*progress; }));
            requests.back().Call();
        }
    }
    co_await Until([&requests] { return std::ranges::all_of(requests, &Request::IsAnswered); });
    // Compared with the whole queue and not with what was sent. If one of three pieces has no row
    // id, at most 2 succeed and the message stays away, yet the tab is redrawn.
    if (*progress == queue.size()) {
        SimpleNoti::ShowText("noit_equip_best");
    }
    ShowWornChange();
}

Routine CommonEquipTabView::CoCharEquipGacha(Row<CharacterEquipData> data, Row<EquipInfo> item) {
    co_await FlushPlayEvents();
    // Fetches only for a temporary piece, where CoEquip does so each time.
    if (item->IsTemporary()) {
        co_await CoFetchRowIds();
    }
    if (!HasRowId(*item)) {
        co_return;
    }
    // TakeDraw is not bound to the tab, so the drawn piece is stored even if the tab has gone.
    // Only the redraw depends on the tab.
    co_await NetConnection::NewRequest("character_equip_gacha")
        .SetParams({{"equip_id", item->EquipUID()}, {"target_equip", data->key}})
        .SetOnObject(TakeDraw)
        .SetOnSucceed(WhileAlive(&CommonEquipTabView::Adjust))
        .CoCall();
}

void CommonEquipTabView::ShowWornChange() {
    StopNavigation();
    Adjust();
}

}  // namespace asteron
