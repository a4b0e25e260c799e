#include "shop/passes/pass_kinds.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "core/store/rows.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

template <class T>
int Order(const T& left, const T& right) {
    return (left > right) - (left < right);
}

}  // namespace

NPassInfo::NPassInfo(const Json& passInfo)
    : BasePass(passInfo, "NORMAL"),
      passInfoData(FindRow<PassEventInfoData>(passTID)),
      end_datetime(passInfo["end_datetime"].AsDateTime()),
      isEndExpire(end_datetime <= IngameNetManager::currentNetDateTime) {
    Load(passInfo, passInfoData);
}

SPassInfo::SPassInfo(const Json& passInfo)
    : BasePass(passInfo, "SPECIAL"), passInfoData(FindRow<PassSpecialEventInfoData>(passTID)) {
    CheckExpiry(IngameNetManager::currentNetDateTime);
    if (passInfoData) {
        iconSprite_Large = CommonUtil::GetSprite(passInfoData->icon_name + "_icon", E::AtlasType::ShopUI);
    }
    Load(passInfo, passInfoData);
}

void SPassInfo::CheckExpiry(DateTime now) {
    isEndExpire = endTime() <= now;
    isOverExpire = overTime() <= now;
}

bool SPassInfo::CheckClear() {
    const BigInteger points = AchievementManager::Instance().GetPlayerGoalValue(E::GoalType::ITEM_PASS_DROP, passTID);
    return isClear = points > (lastItemData ? lastItemData->goal_amount : BigInteger());
}

CPassInfo::CPassInfo(const Json& passInfo)
    : BasePass(passInfo, "COLLECT_EVENT"),
      passInfoData(FindRow<PassCollectEventInfoData>(passTID)),
      eventPassType(!Contains(passTID, "TOGETHER") && Contains(passTID, "SOLO") ? kSolo : kShared) {
    Load(passInfo, passInfoData);
}

// The tracker answers this goal type from the collect event's own records.
BigInteger CPassInfo::GetCurPassPoint(const PassEventRewardData&) const {
    return AchievementManager::Instance().GetPlayerGoalValue(E::GoalType::COLLECT_EVENT,
                                                             eventPassType == kShared ? "TOGETHER" : "SOLO");
}

namespace Pass::Utility {

int Compare(const SPassInfo& left, const SPassInfo& right) {
    return Order(std::pair(left.isEndExpire, left.startTime()), std::pair(right.isEndExpire, right.startTime()));
}

int Compare(const NPassInfo& left, const NPassInfo& right) {
    return Order(left.passInfoData->priority, right.passInfoData->priority);
}

int GetRemainDays(const NPassInfo& pass) {
    const TimeSpan left = pass.end_datetime - IngameNetManager::currentNetDateTime;
    return std::max(0, static_cast<int>(std::ceil(left.TotalDays())));
}

bool CheckFinish(const BasePass& pass) {
    return std::ranges::all_of(pass.freePassUnitList, &PassUnit::isRecv) &&
           std::ranges::all_of(pass.paidPassUnitList, &PassUnit::isRecv);
}

}  // namespace Pass::Utility
}  // namespace asteron
