/*
 * Keeps the two kill counters in a map by type and sends each change through CountingData::Set,
 * where the counter's gate is asked at that moment. Init has to come first, because the other
 * operations look counters up and never create them.
 */
#include "items/counting/player_counting_manager.h"

#include "base/strings.h"
#include "core/rules/unlocks.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

bool CollectsSkeins() {
    const Row<PlayerInfoData> playerInfo = PlayerInfo();
    return !Unlocks::IsLocked(UnLockType::Stage100059_Costume, playerInfo->playable_stage) && playerInfo->is_skein;
}

}  // namespace

// Add and Use end here as well, so a change made while the gate is closed is dropped and not made
// up for later.
void CountingData::Set(const BigInteger& value) {
    if (IsEnough()) {
        count = value;
    }
}

void PlayerCountingManager::Init() {
    dicDatas.clear();
    for (const CountingType type : {CountingType::KILL_ENEMY_FOR_SKEIN, CountingType::KILL_ENEMY_FOR_STAGE_PET}) {
        dicDatas[type].countingType = type;
    }
    // Gates are attached after the loop, since AddEvent finds only existing entries, and before
    // any SetCount, since a counter without a gate refuses values.
    AddEvent(CountingType::KILL_ENEMY_FOR_SKEIN, CollectsSkeins);
    AddEvent(CountingType::KILL_ENEMY_FOR_STAGE_PET, [] { return true; });
}

void PlayerCountingManager::InitFromAnswer(const Json& payload) {
    const Json& counts = payload["player_counting"];
    if (!counts.IsObject()) {
        return;
    }
    Init();
    // The skein gate applies to this value too, so the player's row must be current before this
    // call. Text that does not parse leaves the counter at 0.
    if (const auto skeinKills = BigInteger::TryParse(counts["kill_count_for_skein"].AsString())) {
        SetCount(CountingType::KILL_ENEMY_FOR_SKEIN, *skeinKills);
    }
    SetCount(CountingType::KILL_ENEMY_FOR_STAGE_PET, counts["kill_count_for_stage_pet"].AsInt());
}

// Uses find so that a lookup adds no entry. The pointer is good only until the next Init clears
// the map.
CountingData* PlayerCountingManager::TryGetData(CountingType type) {
    const auto found = dicDatas.find(type);
    return found == dicDatas.end() ? nullptr : &found->second;
}

bool PlayerCountingManager::TryGetCount(CountingType type, BigInteger& value) {
    const CountingData* data = Instance().TryGetData(type);
    value = data ? data->count : 0;
    return data != nullptr;
}

void PlayerCountingManager::AddCount(CountingType type, const BigInteger& value) {
    if (CountingData* data = Instance().TryGetData(type)) {
        data->Add(value);
    }
}

void PlayerCountingManager::SetCount(CountingType type, const BigInteger& value) {
    if (CountingData* data = Instance().TryGetData(type)) {
        data->Set(value);
    }
}

void PlayerCountingManager::UseCount(CountingType type, const BigInteger& value) {
    if (CountingData* data = Instance().TryGetData(type)) {
        data->Use(value);
    }
}

void PlayerCountingManager::AddEvent(CountingType type, std::function<bool()> gate) {
    CountingData* data = Instance().TryGetData(type);
    if (data && gate) {
        data->onEnough = std::move(gate);
    }
}

}  // namespace asteron
