#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "core/schema/rows/collect_event.h"
#include "core/store/rows.h"
#include "engine/singleton.h"

namespace asteron {
class CPassInfo;
}

namespace asteron::CollectEvent {

struct CoinInfo {
    void AddCount(const BigInteger& value);
    std::string ToString() const;

    /// The coins held.
    BigInteger num;
    /// Every coin gathered, the spent ones too.
    BigInteger stack_num;
};

/// The player's record in the event.
struct PlayerInfo {
    void Clear() { *this = {}; }
    /// Keeps the `coinInfo` object, so that its holders see the new values.
    void ReadPacket(const Json& reader);

    std::string event_id;
    std::shared_ptr<CoinInfo> coinInfo;
    /// The plays on which the dungeon's price depends.
    int play_count = 0;
    /// All clears, which open the dungeon's stages.
    int stack_play_count = 0;
};

/// An offer of the exchange, with the player's purchases of it.
struct ExchangeItemInfo {
    explicit ExchangeItemInfo(Row<ContentsEventShopData> data);

    const std::string& event_id() const { return pData ? pData->event_id : data->cost_value; }
    const std::string& item_id() const { return pData ? pData->item_id : data->id; }
    int cur_buy_count() const { return pData ? pData->buy_count : 0; }
    int max_buy_count() const;
    /// A limit of -1 is none.
    bool HasLimit() const { return max_buy_count() >= 0; }
    /// Whether it can still be bought.
    bool isValid() const { return !pData || !HasLimit() || pData->buy_count < max_buy_count(); }
    void UpdatePlayerData(Row<PlayerContentsEventShopData> purchases) { pData = std::move(purchases); }

    Row<ContentsEventShopData> data;
    /// None before the first purchase.
    Row<PlayerContentsEventShopData> pData;
};

using ExchangeItem = std::shared_ptr<ExchangeItemInfo>;

/// The running collect event as the server last told of it. The HUD's button loads it anew each time.
class DataManager : public Singleton<DataManager> {
public:
    /// Outside the time in which the event shows, and outside that in which kills drop its coin.
    static inline bool isOverExpire = false;
    static inline bool isEndExpire = false;

    /// Sets both flags from the server's time, and shows or hides the HUD's button.
    static void SetCheckEventTime(DateTime now);
    static void SetCheckOverTime(DateTime now);
    static void SetCheckEndTime(DateTime now);

    /// None while there is no record.
    static std::shared_ptr<CoinInfo> GetCurEventCoinInfo();
    /// Sprite names; empty without an event.
    static std::string GetCurEventCoinIcon();
    static std::string GetCurEventCoinBannerIcon();

    /// None when the event has no pass of that type.
    static std::shared_ptr<CPassInfo> GetPassInfo(int eventPassType);
    /// All players' coins for a goal that contains "TOGETHER", else this player's.
    static BigInteger GetPassPoint(std::string_view goalValueType);

    /// Takes the payload of "get_player_collect_event"; false when a key is missing.
    bool LoadPlayerInfo(const Json& reader);
    /// Pairs the event's offers with the stored purchases.
    bool LoadExchangeInfo();
    /// Takes the whole answer to "buy_event_shop".
    void ApplyExchange(const Json& answer);
    void Clear();
    void SetCollectEventTotal(BigInteger value) { collect_event_total = std::move(value); }

    /// The first event row, or none.
    static Row<CollectEventInfoData> collectEventInfoData();
    int playCount() const { return playerInfo ? playerInfo->play_count : 0; }
    int stackPlayCount() const { return playerInfo ? playerInfo->stack_play_count : 0; }
    /// The coins held; 0 without a record.
    static BigInteger Coins();
    /// What the next play of the dungeon costs; 0 without an event.
    int GetNeedEventCoinCount() const;

    std::shared_ptr<PlayerInfo> playerInfo;
    /// In the order of their priority.
    std::vector<ExchangeItem> exchangeItemInfos;
    BigInteger collect_event_total;

private:
    friend class Singleton<DataManager>;
    DataManager() = default;
};

/// "2024. 3. 5 ~ 2024. 3. 19 23시까지".
std::string PeriodText(const CollectEventInfoData& event);

}  // namespace asteron::CollectEvent
