// The three kinds of pass, each made from a record of "player_event_info_list".
#pragma once

#include "base/format.h"
#include "base/log.h"
#include "engine/sprite.h"
#include "shop/passes/base_pass.h"

namespace asteron {

/// A daily, stage, level or new-user pass.
class NPassInfo final : public BasePass {
public:
    explicit NPassInfo(const Json& passInfo);

    /// Whether its days are counted for each player, as a new-user pass's are.
    bool isIndividual() const { return passInfoData && !passInfoData->individual_day.empty(); }

    Row<PassEventInfoData> passInfoData;
    DateTime end_datetime;
    bool isEndExpire = false;
};

/// The pass of a special event, whose points the enemies drop.
class SPassInfo final : public BasePass {
public:
    explicit SPassInfo(const Json& passInfo);

    DateTime startTime() const { return passInfoData ? passInfoData->StartTime() : DateTime(); }
    DateTime endTime() const { return passInfoData ? passInfoData->EndTime() : DateTime(); }
    DateTime overTime() const { return passInfoData ? passInfoData->OverTime() : DateTime(); }

    void CheckExpiry(DateTime now);
    /// Works out `isClear` anew.
    bool CheckClear();

    Row<PassSpecialEventInfoData> passInfoData;
    Sprite iconSprite_Large;
    bool isEndExpire = false;
    bool isOverExpire = false;
    /// The points have passed the last goal; merely reaching it is not enough.
    bool isClear = false;
};

/// A pass of the collect event.
class CPassInfo final : public BasePass {
public:
    /// The values of `eventPassType`: the points are the coins of all players, or this player's.
    static constexpr int kShared = 0;
    static constexpr int kSolo = 1;

    explicit CPassInfo(const Json& passInfo);

    BigInteger GetCurPassPoint(const PassEventRewardData& data) const override;

    Row<PassCollectEventInfoData> passInfoData;
    int eventPassType = kShared;
};

namespace Pass::Utility {

/// Negative when `left` goes first: running events before ended ones, then by their start.
int Compare(const SPassInfo& left, const SPassInfo& right);
/// By rising priority.
int Compare(const NPassInfo& left, const NPassInfo& right);

/// A day that has begun counts as a whole one.
int GetRemainDays(const NPassInfo& pass);

/// Whether every reward of both tracks was received.
bool CheckFinish(const BasePass& pass);
inline bool IsFinish(const NPassInfo& pass) {
    return CheckFinish(pass);
}

}  // namespace Pass::Utility

namespace Pass::Log {

template <class... Args>
void Output(std::string_view msg, const Args&... args) {
    asteron::Log::Info("{} {}", "<color=orange>[Pass]</color> ", Format(msg, args...));
}

}  // namespace Pass::Log
}  // namespace asteron
