/*
 * Keeps the client's copy of the collect event: the player's record, the coin total of all players
 * and the exchange offers, and answers questions of period, price and pass progress from it.
 * LoadPlayerInfo and LoadExchangeInfo fill the singleton, and ApplyExchange then updates the same
 * objects in place after a purchase, so the offers must be loaded before it. The event row is
 * looked up on each call, and the getters give empty or zero values while it or the record is
 * absent. The two expiry flags are static and follow the time passed in.
 */
#include "story_pvp/collect_event/data_manager.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "base/format.h"
#include "base/runs.h"
#include "base/strings.h"
#include "core/schema/json_convert.h"
#include "shop/passes/pass_manager.h"
#include "ui/notices/base_notice.h"
#include "ui/notices/notice_manager.h"

namespace asteron::CollectEvent {
namespace {

constexpr int kLimitWithoutOffer = 99;

// The start belongs to the period and the end does not: for a period from 10:00 to 12:00, 10:00 is
// inside and 12:00 is outside. Having no event row counts as outside, so both flags are then set.
bool IsOutside(DateTime now, DateTime (CollectEventInfoData::*end)() const) {
    const auto event = DataManager::collectEventInfoData();
    return !event || event->StartTime() > now || (*event.*end)() <= now;
}

/// The dot of the HUD's button.
class CollectEventNotice : public ComputedNotice {
    void Refresh() override {
        SetValid(std::ranges::any_of(PassManager::Instance().cPassInfoList, &BasePass::WantsAttention));
    }
};

// The constant exists for its initializer, which registers the notice during static
// initialization.
const bool kIsRegistered = NoticeManager::Register<CollectEventNotice>({NType::CollectEvent_});

}  // namespace

void CoinInfo::AddCount(const BigInteger& value) {
    num += value;
    stack_num += value;
}

std::string CoinInfo::ToString() const {
    return Format("Coin( num {0}, stack_num {1} )", num, stack_num);
}

void PlayerInfo::ReadPacket(const Json& reader) {
    if (!coinInfo) {
        coinInfo = std::make_shared<CoinInfo>();
    }
    event_id = reader["event_id"].AsString();
    play_count = reader["play_count"].AsInt();
    stack_play_count = reader["stack_play_count"].AsInt();
    *coinInfo = {reader["num"].AsInt(), reader["stack_num"].AsInt()};
}

// The search reads the member `data`, which is ready because it is declared before `pData` and so
// is initialized first. Swapping the two declarations would make the lambda read an unbuilt
// member. With no offer, no row matches.
ExchangeItemInfo::ExchangeItemInfo(Row<ContentsEventShopData> offer)
    : data(std::move(offer)), pData(FindRowIf<PlayerContentsEventShopData>([this](const auto& row) {
          return data && row.item_id == data->id;
      })) {}

int ExchangeItemInfo::max_buy_count() const {
    return data ? data->purchase_limit : kLimitWithoutOffer;
}

void DataManager::SetCheckEventTime(DateTime now) {
    SetCheckOverTime(now);
    SetCheckEndTime(now);
}

void DataManager::SetCheckOverTime(DateTime now) {
    isOverExpire = IsOutside(now, &CollectEventInfoData::OverTime);
    // There may be no game manager yet; the flag is set all the same.
    if (GameManager::instance) {
        GameManager::instance->SetActiveCollectEventButton(!isOverExpire);
    }
}

void DataManager::SetCheckEndTime(DateTime now) {
    isEndExpire = IsOutside(now, &CollectEventInfoData::EndTime);
}

Row<CollectEventInfoData> DataManager::collectEventInfoData() {
    return FindRowIf<CollectEventInfoData>([](const auto&) { return true; });
}

std::shared_ptr<CoinInfo> DataManager::GetCurEventCoinInfo() {
    return Instance().playerInfo ? Instance().playerInfo->coinInfo : nullptr;
}

BigInteger DataManager::Coins() {
    const auto coins = GetCurEventCoinInfo();
    return coins ? coins->num : BigInteger();
}

std::string DataManager::GetCurEventCoinIcon() {
    const auto event = collectEventInfoData();
    return event ? event->icon_name : std::string();
}

std::string DataManager::GetCurEventCoinBannerIcon() {
    const auto event = collectEventInfoData();
    return event ? event->icon_banner_name : std::string();
}

std::shared_ptr<CPassInfo> DataManager::GetPassInfo(int eventPassType) {
    const auto& passes = PassManager::Instance().cPassInfoList;
    const auto pass = std::ranges::find(passes, eventPassType, &CPassInfo::eventPassType);
    return pass != passes.end() ? *pass : nullptr;
}

BigInteger DataManager::GetPassPoint(std::string_view goalValueType) {
    if (Contains(goalValueType, "TOGETHER")) {
        return Instance().collect_event_total;
    }
    // Progress uses `stack_num` rather than `num`, so that spending coins does not take it back.
    const auto coins = GetCurEventCoinInfo();
    return coins ? coins->stack_num : BigInteger();
}

int DataManager::GetNeedEventCoinCount() const {
    const auto event = collectEventInfoData();
    if (!event) {
        return 0;
    }
    const std::vector<int>& prices = event->event_dungeon_play_need_count;
    // The play count is the index, held to the last price: with prices {10, 20, 30}, 0 plays give
    // 10, 1 gives 20, and 2 or more give 30. The list needs at least one price, as `at(0)` throws
    // on an empty one.
    return prices.at(std::max(std::min(playCount(), static_cast<int>(prices.size()) - 1), 0));
}

bool DataManager::LoadPlayerInfo(const Json& reader) {
    const Json& record = reader["player_collect_event_info"];
    const Json& total = reader["collect_event_total"];
    // Both keys are checked before anything is written, so a refused payload leaves the model as
    // it was.
    if (!record.IsObject() || total.IsNull()) {
        return false;
    }
    // A total that cannot be parsed keeps the earlier one.
    collect_event_total = BigInteger::TryParse(total.AsString()).value_or(collect_event_total);
    if (!playerInfo) {
        playerInfo = std::make_shared<PlayerInfo>();
    }
    playerInfo->ReadPacket(record);
    return true;
}

bool DataManager::LoadExchangeInfo() {
    auto offers = RowsWhere<ContentsEventShopData>([](const auto& row) { return row.contents_id == "COLLECT_EVENT"; });
    std::ranges::stable_sort(offers, {}, &ContentsEventShopData::priority);
    exchangeItemInfos.clear();
    for (const auto& offer : offers) {
        exchangeItemInfos.push_back(std::make_shared<ExchangeItemInfo>(offer));
    }
    return true;
}

void DataManager::ApplyExchange(const Json& answer) {
    const auto event = collectEventInfoData();
    for (const Json& record : answer["buy_event_shop"]["player_collect_event_info"].Items()) {
        if (playerInfo && event && record["event_id"].AsString() == event->id) {
            playerInfo->ReadPacket(record);
        }
    }
    for (const Json& entry : answer["player_shop_limit"].Items()) {
        const auto purchases = MakeRow(FromJson<PlayerContentsEventShopData>(entry));
        // Offers not bought before are found too, since `item_id()` falls back to the offer's own
        // id.
        const auto item = std::ranges::find(exchangeItemInfos, purchases->item_id, &ExchangeItemInfo::item_id);
        if (item != exchangeItemInfos.end()) {
            (*item)->UpdatePlayerData(purchases);
        }
    }
}

void DataManager::Clear() {
    playerInfo = nullptr;
    exchangeItemInfos.clear();
    isOverExpire = false;
    isEndExpire = false;
    collect_event_total = 0;
}

std::string PeriodText(const CollectEventInfoData& event) {
    return Format("{0:yyyy. M. d} ~ {1:yyyy. M. d HH}시까지", event.StartTime(), event.EndTime());
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(DataManager::isOverExpire, DataManager::isEndExpire);

}  // namespace

}  // namespace asteron::CollectEvent
