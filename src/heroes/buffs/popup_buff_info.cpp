/*
 * Fills one buff row and carries a purchase from button to server and back. Init stores the row's
 * data and draws it; RefreshUI then follows the clock and switches between remaining time and
 * buttons. The button handlers build an action with Purchase, which runs CoBuy on the buff
 * manager. The reply updates the shared player data and buff times first, then redraws the row and
 * asks for a wealth refresh.
 */
#include "heroes/buffs/popup_buff_info.h"

#include "app/ads/ads_manager.h"
#include "base/format.h"
#include "battle/buffs/ingame_buff_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/net_data_util.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/hero_screens.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/display_sprites.h"
#include "ui/timer.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

using BType = PopupBuffInfo::BType;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string Count(std::string_view unitTextId, int amount) {
    return Format(ToText(unitTextId), amount) + " ";
}

/// A buff that is already counting keeps its time.
void StartBoughtBuffs(const Json& account) {
    for (const Json& buff : account["buff"].Items()) {
        const auto owned = FindRow<PlayerBuffData>(buff["id"].AsString());
        const int seconds = buff["sec"].AsInt();
        // The emplace comes last so that a buff without a row or without seconds leaves no entry;
        // it succeeds only for a new key, and only then is the time written.
        if (owned && seconds > 0 && IngameBuffManager::SpendBuffTimeDic().emplace(owned->id, 0).second) {
            owned->sec = seconds;
        }
    }
}

Request NewPurchase(const std::string& buffId, BType way) {
    if (way == BType::FREE) {
        return NetConnection::NewRequest("main_quest_buff").SetParams({{"buff_status", buffId}});
    }
    // The small diamond purchase, B_60, is the one with both flags false.
    return NetConnection::NewRequest("buy_player_buff")
        .SetParams({{"buff_status", buffId}, {"is_ad", way == BType::AD}, {"is_big", way == BType::B_300}});
}

// Parameters are taken by value because the coroutine may outlive the caller's arguments once it
// suspends.
Routine CoBuy(std::string buffId, BType way, Action onBought) {
    const auto takeBuff = [buffId, way, onBought](const Response& response) {
        const Json& account = response.Payload()["player_account_info"];
        StartBoughtBuffs(account);
        PlayerInfo()->dia = account["dia"].AsInt(PlayerInfo()->dia);
        CountGoal(E::GoalType::USE_BUFF);
        if (way == BType::FREE) {
            // OffersFreeUse looks up this same goal and buff id, so the use is counted before
            // onBought redraws the buttons.
            AchievementManager::Instance().AddTrackingDataValue(E::GoalType::USE_BUFF, buffId, 1);
        }
        onBought();
        Ui::Events().wealthRefreshWanted();
    };
    // Waits for the flush, so the purchase is not requested before it ends.
    co_await FlushPlayEvents();
    co_await NewPurchase(buffId, way).SetOnObject(takeBuff).CoCall();
}

}  // namespace

DESCRIBE(PopupBuffInfo) {
    FIELDS(titleText, buffIconImage, descText, buttonGroupParentObj, adTimeText, diaTimeText, diaAmountText,
           bigDiaTimeText, bigDiaAmountText, remainTimeText, buttons);
    HANDLERS(OnAdButtonClick, OnDiaButtonClick, OnBigDiaButtonClick, OnFreeDiaButtonClick);
}

std::string PopupBuffInfo::GetTimeText(int remainSec) {
    std::string text;
    if (remainSec >= kDay) {
        text = Count("text_day", remainSec / kDay);
    } else if (remainSec >= kHour) {
        // 3725 seconds give 1 hour and 125 / 60 = 2 minutes; the last 5 seconds are dropped.
        text = Count("text_hour", remainSec / kHour) + Count("text_min", remainSec % kHour / kMinute);
    } else if (remainSec >= kMinute) {
        text = Count("text_min", remainSec / kMinute) + Count("text_sec", remainSec % kMinute);
    } else {
        text = Count("text_sec", remainSec);
    }
    return text + ToText("title_remain");
}

void PopupBuffInfo::Init(const Row<BuffData>& row) {
    buffData = row;
    node->SetName(row->id);
    titleText->SetText(ToText(row->name_text_id));
    descText->SetText(Format(ToText(row->desc_text_id), row->status_val));
    buffIconImage->SetSprite(CommonUtil::GetSprite(row->icon_name, E::AtlasType::RenewUI));
    adTimeText->SetText(NetDataUtil::ToMinuteText(row->use_time));
    diaTimeText->SetText(NetDataUtil::ToMinuteText(row->dia_time));
    bigDiaTimeText->SetText(NetDataUtil::ToMinuteText(row->big_dia_time));
    diaAmountText->SetText(ToString(row->dia));
    bigDiaAmountText->SetText(ToString(row->big_dia));
    RefreshUI();
    // Without an end there is no time to count down, so the clock is not followed.
    if (!PlayerInfo()->infinity_buff) {
        Listen(Timer::onClock, &PopupBuffInfo::RefreshUI);
    }
}

void PopupBuffInfo::RefreshUI() {
    const bool isInfinite = PlayerInfo()->infinity_buff;
    const int remaining = IngameBuffManager::RemainingSeconds(buffData->id);
    remainTimeText->SetText(isInfinite ? "무한" : remaining > 0 ? GetTimeText(remaining) : "");
    buttonGroupParentObj->SetActive(!isInfinite && remaining == 0);
    RefreshButtons();
}

bool PopupBuffInfo::OffersFreeUse() const {
    return AchievementManager::Instance().GetPlayerGoalValue(E::GoalType::USE_BUFF, buffData->id) < 1;
}

void PopupBuffInfo::RefreshButtons() {
    const bool isUnused = OffersFreeUse();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The index is read as a BType. For an unused buff only index 3, FREE, is shown; for a
        // used one 0 to 2 show and 3 hides.
        buttons[i]->SetActive((static_cast<BType>(i) == BType::FREE) == isUnused);
    }
}

void PopupBuffInfo::OnAdButtonClick() {
    // The purchase is only built here and handed to the advert; the diamond and free buttons run
    // theirs at once.
    AdsManager::instance->WatchAd(Purchase(BType::AD));
}

Action PopupBuffInfo::Purchase(BType way) {
    // Captures the id instead of this, and the redraw goes through WhileAlive, since the row may
    // be gone when the reply comes.
    return [id = buffData->id, way, redraw = Action(WhileAlive(&PopupBuffInfo::RefreshUI))] {
        if (IngameBuffManager::instance) {
            IngameBuffManager::instance->StartRoutine(CoBuy(id, way, redraw));
        }
    };
}

}  // namespace asteron
