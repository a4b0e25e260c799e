#pragma once

#include <functional>
#include <map>

#include "base/big_integer.h"
#include "base/json.h"
#include "engine/singleton.h"

namespace asteron {

enum class CountingType { None, KILL_ENEMY_FOR_SKEIN, KILL_ENEMY_FOR_STAGE_PET, Max };

/// One counter. It changes only while its gate holds.
struct CountingData {
    /// False without a gate.
    bool IsEnough() const { return onEnough && onEnough(); }

    void Set(const BigInteger& value);
    void Add(const BigInteger& value) { Set(count + value); }
    /// Never goes below 0.
    void Use(const BigInteger& value) { Set(BigInteger::Max(count - value, 0)); }

    CountingType countingType = CountingType::None;
    BigInteger count;
    std::function<bool()> onEnough;
};

/// The client's copy of the kills that pay for skeins and for the stage pet's presents. Before the login has made the
/// counters, the static operations do nothing.
class PlayerCountingManager : public Singleton<PlayerCountingManager> {
public:
    /// Makes both counters anew, at 0.
    void Init();
    /// `Init`, then the counts of a "get_player_counting" payload; nothing when it lacks "player_counting".
    void InitFromAnswer(const Json& payload);

    /// Null when there is no such counter.
    CountingData* TryGetData(CountingType type);

    /// Without the counter `value` is 0 and the result false.
    static bool TryGetCount(CountingType type, BigInteger& value);
    static void AddCount(CountingType type, const BigInteger& value);
    static void SetCount(CountingType type, const BigInteger& value);
    static void UseCount(CountingType type, const BigInteger& value);
    static void AddEvent(CountingType type, std::function<bool()> gate);

private:
    friend class Singleton<PlayerCountingManager>;
    PlayerCountingManager() = default;

    std::map<CountingType, CountingData> dicDatas;
};

}  // namespace asteron
