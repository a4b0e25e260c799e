#include "shop/passes/base_pass.h"

#include <algorithm>

#include "base/prefs.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/shop.h"
#include "quests/achievements/achievement_manager.h"
#include "shop/catalogue/shop_utility.h"

namespace asteron {
namespace {

std::vector<std::string> ReadKeys(const Json& array) {
    std::vector<std::string> keys;
    for (const Json& key : array.Items()) {
        keys.push_back(key.AsString());
    }
    return keys;
}

PassEventRewardData WithGoal(PassEventRewardData step, const Json& condition) {
    step.goal_type = condition["goal_type"].AsString();
    step.goal_value = condition["goal_value"].AsString();
    step.goal_amount = BigInteger::TryParse(condition["goal_amount"].AsString()).value_or(0);
    return step;
}

}  // namespace

BasePass::BasePass(const Json& passInfo, std::string_view passType)
    : passUID(passInfo["id"].AsString()), passTID(passInfo["event_id"].AsString()), passType(passType) {}

void BasePass::ReadState(const Json& passInfo) {
    isPaid = passInfo["is_paid"].AsBool();
    isRefresh = periodType == "DAILY" && passInfo["is_refresh"].AsBool();
    rewardList = ReadKeys(passInfo["reward_list"]);
    paidRewardList = ReadKeys(passInfo["paid_reward_list"]);
}

void BasePass::MakeDataList(const Json& passInfo) {
    realList.clear();
    viewList.clear();
    for (const auto& [stepKey, condition] : passInfo["condition_info"].Members()) {
        const auto step = FindRow<PassEventRewardData>(stepKey);
        if (step && step->event_id == passTID) {
            realList.push_back(MakeRow(WithGoal(*step, condition)));
            viewList.push_back(step);
        }
    }
    for (Steps* steps : {&realList, &viewList}) {
        std::ranges::stable_sort(*steps, {}, [](const auto& step) { return step->priority; });
    }
    lastItemData = realList.empty() ? nullptr : realList.back();
}

void BasePass::MakeUnitList() {
    const auto points = [this](const PassEventRewardData& step) { return GetCurPassPoint(step); };
    freePassUnitList.clear();
    paidPassUnitList.clear();
    for (const auto& step : realList) {
        freePassUnitList.push_back(std::make_shared<FreePassUnit>(*this, step, points));
        paidPassUnitList.push_back(std::make_shared<OverPassUnit>(*this, step, points));
    }
}

BigInteger BasePass::GetCurPassPoint(const PassEventRewardData& data) const {
    const auto goal = TryParseEnum<E::GoalType>(data.goal_type, /*ignoreCase=*/true);
    return goal ? AchievementManager::Instance().GetPlayerGoalValue(*goal, data.goal_value) : BigInteger();
}

void BasePass::Refresh() {
    for (const Units* track : {&freePassUnitList, &paidPassUnitList}) {
        for (const auto& unit : *track) {
            unit->Refresh();
        }
    }
}

void BasePass::Refresh(std::string_view goalType) {
    for (const Units* track : {&freePassUnitList, &paidPassUnitList}) {
        for (const auto& unit : *track) {
            if (unit->goalType() == goalType) {
                unit->Refresh();
            }
        }
    }
}

bool BasePass::ApplyClaim(const Json& passInfo) {
    const bool wasWaiting = isRefresh;
    ReadState(passInfo);
    for (const auto& step : realList) {
        const Json* condition = passInfo["condition_info"].Find(step->key);
        if (const auto row = FindRow<PassEventRewardData>(step->key); row && condition) {
            *step = WithGoal(*row, *condition);
        }
    }
    Refresh();
    return wasWaiting && !isRefresh;
}

std::string BasePass::ClaimText(bool wasReset) const {
    return wasReset ? Shop::Utility::TextOrEmpty(nameTextId) + "가 초기화 되었습니다."
                    : "우편함에서 보상을 확인하세요 !";
}

bool BasePass::HasReceived(const std::string& stepKey, bool onPaidTrack) const {
    return std::ranges::count(onPaidTrack ? paidRewardList : rewardList, stepKey) > 0;
}

bool BasePass::HasClaimable() const {
    return std::ranges::any_of(freePassUnitList, &PassUnit::isCanRecv) ||
           std::ranges::any_of(paidPassUnitList, &PassUnit::isCanRecv);
}

bool BasePass::WantsAttention() const {
    return (isRefresh && !(rewardList.empty() && paidRewardList.empty())) || HasClaimable();
}

std::string BasePass::pID() const {
    return PlayerInfo()->pid;
}

int BasePass::RawValid() const {
    return Prefs::GetInt(validKey());
}

void BasePass::SetRawValid(int flag) {
    Prefs::SetInt(validKey(), flag);
}

Row<ShopData> BasePass::shopData() const {
    return FindRowIf<ShopData>([this](const ShopData& product) { return product.reward_value == passTID; });
}

}  // namespace asteron
